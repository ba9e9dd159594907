/*
 * Shows the hero in use with its equipped items and summed stats, and reports presses to its
 * listeners. DisplayActualInfoAboutPlayerHero is the entry point: it takes the save data, looks up
 * the hero and passes on to InitializeHeroDataToWidget, which fills the parts and connects the
 * buttons. Calling it again refreshes the display.
 */
#include "menu/heroes/HeroTotalDisplayWidget.h"

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameSaveDataHelper.h"

void HeroTotalDisplayWidget::DisplayActualInfoAboutPlayerHero() {
    if (GameSaveDataHelper::Instance == nullptr) return;
    _playerHeroesSaveData = GameSaveDataHelper::Instance->HeroSaveData();
    const auto& heroes = CharacterSelectionTabConfigsHelper::Instance()->HeroDataConfigCollection();
    auto hero = heroes ? heroes->GetHeroConfigByType(_playerHeroesSaveData->HeroType) : nullptr;
    // A hero type without configuration leaves the name, portrait, slots and totals as they were.
    if (!hero) return;
    _currentPlayerHero = std::move(hero);
    InitializeHeroDataToWidget();
}

// Needs both _currentPlayerHero and _playerHeroesSaveData, which are used without a check; the
// caller above sets them first.
void HeroTotalDisplayWidget::InitializeHeroDataToWidget() {
    if (_heroNameLabel) _heroNameLabel->SetText(_currentPlayerHero->HeroName);
    if (_heroIcon) _heroIcon->SetSprite(_currentPlayerHero->HeroIcon);
    if (_weaponSLot) _weaponSLot->Initialize(_playerHeroesSaveData->EquippedUniversal_Weapon);
    if (_armourSlot) _armourSlot->Initialize(_playerHeroesSaveData->EquippedUniversal_Armour);
    if (_bootsSlot) _bootsSlot->Initialize(_playerHeroesSaveData->EquippedUniversal_Boots);
    if (_amuletSlot) _amuletSlot->Initialize(_playerHeroesSaveData->EquippedUniversal_Amulet);
    InitializePlayerFinalStats();
    if (_heroListButton) {
        // This runs on every refresh, so old listeners are dropped to keep one press from raising
        // the event repeatedly.
        _heroListButton->RemoveAllListeners();
        _heroListButton->AddListener(
            eng::Delegate<>(this, &HeroTotalDisplayWidget::HandleClickOnHeroListButton));
    }
    // Iterates over pointers to the four references, which avoids copying them into the list; a
    // slot that is not set is skipped.
    for (const auto* slot : {&_weaponSLot, &_armourSlot, &_amuletSlot, &_bootsSlot}) {
        if (!*slot) continue;
        UniversalItemSlot* target = slot->Get();
        target->OnWidgetClicked.RemoveAllListeners();
        // The lambda captures the slot, so the shared handler knows which one was pressed. Binding
        // names this widget as the listener's owner.
        target->OnWidgetClicked.AddListener(*this, [this, target] { HandleClickOnItemSlot(target); });
    }
}

// Can be called without a hero and then leaves the totals untouched.
void HeroTotalDisplayWidget::InitializePlayerFinalStats() {
    if (!_currentPlayerHero) return;
    int health = _currentPlayerHero->Default_HelathAmount;
    int damage = _currentPlayerHero->Default_Damage;
    // Item abilities and talents work in the level only; the totals are base stats plus item stats.
    for (const auto& stat :
         CharacterSelectionTabConfigsHelper::Instance()->CalculateEquippedItemsStatsIncome()) {
        // Empty entries are skipped, and stats of other types add nothing. With a base health of
        // 100, two health stats of 20 and 15 give 135.
        if (!stat) continue;
        if (stat->ItemStatType == ItemStatType::HealthIncrease) health += stat->StatValue;
        if (stat->ItemStatType == ItemStatType::DamageIncrease) damage += stat->StatValue;
    }
    if (_statsWidget) _statsWidget->Initialize(health, damage);
}

// Only passes the press on; opening the selection is up to the listeners of TriggerHeroSelection.
void HeroTotalDisplayWidget::HandleClickOnHeroListButton() {
    CustomLogger::LogUI("CLICK ON HERO SELECTION");
    TriggerHeroSelection.Invoke();
}

void HeroTotalDisplayWidget::HandleClickOnItemSlot(UniversalItemSlot* slot) {
    CustomLogger::LogUI("CLICK ON ITEM SLOT");
    OnItemSlotClicked.Invoke(slot);
}
