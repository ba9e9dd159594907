/*
 * Fills the hero preview from the shown hero's configuration and decides which single action it
 * offers. Initialize looks the hero up, keeps it in _thisHero, writes texts and prices, and lets
 * UpdateLayoutForStatus choose between the select button, one of the two purchase buttons and the
 * info table. That choice depends only on the kept hero, the save and the selected type, so it can
 * be repeated alone after the save changes. Select and active purchase clicks go out as events;
 * nothing here changes the save.
 */
#include "menu/heroes/SelectedHeroPreviewWidget.h"

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/serial/fields/EnumNames.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/PlayerHeroSaveData.h"

namespace {

void Show(const eng::Ref<BasicButton>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

void Show(const eng::Ref<CurrencyPriceButton>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

// Replaces only the first "{0}", whose length is the 3 below: "Complete {0}" with "Forest" becomes
// "Complete Forest". A pattern without the marker comes back unchanged.
std::string Format(std::string pattern, const std::string& value) {
    const std::size_t at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

void SelectedHeroPreviewWidget::Initialize(HeroType shown, HeroType selected) {
    const auto& heroes = CharacterSelectionTabConfigsHelper::Instance()->HeroDataConfigCollection();
    auto hero = heroes ? heroes->GetHeroConfigByType(shown) : nullptr;
    // An unknown hero leaves before anything is touched, so the previous hero, its layout and its
    // listeners stay.
    if (!hero) {
        CustomLogger::LogError("NNo info about hero: " + eng::EnumToString(shown));
        return;
    }
    // Must be set before UpdateLayoutForStatus, which shows no action at all without a hero.
    _thisHero = std::move(hero);
    if (_heroName) _heroName->SetText(_thisHero->HeroName);
    if (_heroIcon) _heroIcon->SetSprite(_thisHero->HeroIcon);
    if (_heroDescription) _heroDescription->SetText(_thisHero->Description);
    if (_heroDamageLabel) _heroDamageLabel->SetText(std::to_string(_thisHero->Default_Damage));
    if (_heroHealthLabel) _heroHealthLabel->SetText(std::to_string(_thisHero->Default_HelathAmount));
    if (_heroAbilityWidget) _heroAbilityWidget->Initialize(_thisHero->DefaultAbilityData);
    if (_purchaseButton_Active) _purchaseButton_Active->InitalizeWithPrice(_thisHero->PurchasePrice);
    if (_purchaseButton_Passive) _purchaseButton_Passive->InitalizeWithPrice(_thisHero->PurchasePrice);
    UpdateLayoutForStatus(selected);
    if (_selectButton) {
        // Initialize may run again for another hero; without clearing, each run would add a
        // listener and one click would raise the event several times.
        _selectButton->RemoveAllListeners();
        _selectButton->AddListener(
            eng::Delegate<>(this, &SelectedHeroPreviewWidget::DetectClickOnSelectButton));
    }
    if (_purchaseButton_Active) {
        _purchaseButton_Active->RemoveAllListeners();
        _purchaseButton_Active->AddListener(
            eng::Delegate<>(this, &SelectedHeroPreviewWidget::DetectPurchaseClick));
    }
    if (_purchaseButton_Passive) {
        _purchaseButton_Passive->RemoveAllListeners();
        _purchaseButton_Passive->AddListener(
            eng::Delegate<>(this, &SelectedHeroPreviewWidget::DetectFailPurchaseClick));
    }
}

void SelectedHeroPreviewWidget::ShowInfo(const std::string& text) {
    if (_infoTableSoon) _infoTableSoon->SetActive(true);
    if (_infoTableText) _infoTableText->SetText(text);
}

void SelectedHeroPreviewWidget::UpdateLayoutForStatus(HeroType selected) {
    // Everything is hidden first, so each branch below only has to switch on its one element.
    if (_infoTableSoon) _infoTableSoon->SetActive(false);
    Show(_selectButton, false);
    Show(_purchaseButton_Active, false);
    Show(_purchaseButton_Passive, false);
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    if (!_thisHero || save == nullptr) return;
    const HeroDataConfig& hero = *_thisHero;
    // Ownership is tested before availability and area progress, so an owned hero stays selectable
    // whatever those say. The hero already selected gets no button.
    if (save->HeroSaveData()->PurchasedHeroes.Contains(hero.HeroType)) {
        Show(_selectButton, hero.HeroType != selected);
        return;
    }
    if (hero.IsLimitByAreaProgress) {
        // The unlock query runs for an area-limited hero before its availability decides.
        const bool unlocked = save->IsGameAreaUnlocked(hero.CompleteAreaIndexToUnlock);
        // Unavailability wins over a locked area: a hero with both shows the "soon" text, not the
        // area to complete.
        if (!hero.IsAvailable) {
            ShowInfo(infoComingSoonText);
            return;
        }
        if (!unlocked) {
            const auto area = _gameAreaConfigContainer
                                  ? _gameAreaConfigContainer->GetAreaConfig(hero.CompleteAreaIndexToUnlock)
                                  : nullptr;
            ShowInfo(Format(infoProgressText, area ? area->AreaName : std::string()));
            return;
        }
    } else if (!hero.IsAvailable) {
        ShowInfo(infoComingSoonText);
        return;
    }
    // A hero without a price counts as not affordable and gets the passive button, whose click is
    // only logged.
    const bool affordable = hero.PurchasePrice && save->IsEnoughResources(hero.PurchasePrice);
    Show(affordable ? _purchaseButton_Active : _purchaseButton_Passive, true);
}

void SelectedHeroPreviewWidget::DetectFailPurchaseClick() {
    CustomLogger::LogUI("Fail purchase hero");
}
