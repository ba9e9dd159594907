/*
 * Fills a hero card from the hero's configuration and shows whether the hero is owned. Initialize
 * looks the configuration up, sets name and portrait, clears the highlight and connects the
 * button. UpdateLayoutForStatus then compares the hero with the purchased ones in the save data.
 */
#include "menu/heroes/HeroPreviewCard.h"

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/serial/fields/EnumNames.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/PlayerHeroSaveData.h"

void HeroPreviewCard::Initialize(HeroType heroType) {
    const auto& heroes = CharacterSelectionTabConfigsHelper::Instance()->HeroDataConfigCollection();
    auto hero = heroes ? heroes->GetHeroConfigByType(heroType) : nullptr;
    // Checked before anything is changed: an unknown hero type leaves the card with its earlier
    // hero, texts and listeners.
    if (!hero) {
        CustomLogger::LogError("No data for hero: " + eng::EnumToString(heroType));
        return;
    }
    _thisHero = std::move(hero);
    if (_heroNameLabel) _heroNameLabel->SetText(_thisHero->HeroName);
    if (_heroPreviewImage) _heroPreviewImage->SetSprite(_thisHero->HeroIcon);
    MakeThisWidgetNotSelected();
    UpdateLayoutForStatus();
    if (_widgetButton) {
        // Without the removal a second Initialize would add a second listener, and one click would
        // raise OnWidgetClicked twice.
        _widgetButton->OnClick.RemoveAllListeners();
        _widgetButton->OnClick.AddListener(eng::Delegate<>(this, &HeroPreviewCard::ClickOnWidget));
    }
}

void HeroPreviewCard::UpdateLayoutForStatus() {
    // Both lock parts are hidden first, so a hero without a purchase price leaves through the
    // return below and appears unlocked.
    if (_bottomPartOrigin) _bottomPartOrigin->SetActive(false);
    if (_lockedOverlay) _lockedOverlay->SetActive(false);
    if (!_thisHero || !_thisHero->PurchasePrice) return;
    const CurrencyPrice& price = *_thisHero->PurchasePrice;
    if (_unlockCurrencyPriceIcon)
        _unlockCurrencyPriceIcon->SetSprite(price.CurrencyType == CurrencyType::Coins ? _coinsIcon
                                                                                      : _crystalsIcon);
    if (_unlockCurrencyPriceLabel) _unlockCurrencyPriceLabel->SetText(std::to_string(price.CurrencyAmount));
    // With no save helper present a priced hero counts as not owned and stays locked.
    const bool owned =
        GameSaveDataHelper::Instance != nullptr &&
        GameSaveDataHelper::Instance->HeroSaveData()->PurchasedHeroes.Contains(_thisHero->HeroType);
    if (!owned) {
        if (_lockedOverlay) _lockedOverlay->SetActive(true);
        if (_bottomPartOrigin) _bottomPartOrigin->SetActive(true);
    }
}

void HeroPreviewCard::MakeThisWidgetSelected() {
    if (_selectedOutline) _selectedOutline->SetActive(true);
}

void HeroPreviewCard::MakeThisWidgetNotSelected() {
    if (_selectedOutline) _selectedOutline->SetActive(false);
}
