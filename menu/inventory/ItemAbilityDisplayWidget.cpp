/*
 * Shows one ability in one row: looks up its display name, marks the rarity it starts from, and
 * writes what it gives for the item's level and rarity. Initalize is the entry point and stores
 * the ability and the item, which FormatAbilityIncomeLabel then reads from the fields. A row
 * without display data hides itself again.
 */
#include "menu/inventory/ItemAbilityDisplayWidget.h"

#include <charconv>
#include <cmath>

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/Log.h"
#include "engine/serial/fields/EnumNames.h"
#include "frame/logging/CustomLogger.h"

// A positive added value wins over the factor: 2.5 gives "+2.5" and the factor is not looked at.
std::string ItemAbilityDisplayWidget::FormatIncome(const ResultItemInfo& income) {
    if (income.Result_Add > 0.0f) {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, income.Result_Add);
        return "+" + std::string(text, written.ptr);
    }
    // Truncation drops the fraction on both sides of zero: 0.25 gives "+25%" and -0.125 gives
    // "-12%". Negative numbers bring their own sign and zero stays "0%".
    const int percent = static_cast<int>(std::trunc(income.Result_Multiplyer * 100.0f));
    return (percent > 0 ? "+" : "") + std::to_string(percent) + "%";
}

void ItemAbilityDisplayWidget::Hide() {
    if (_contentContainer) _contentContainer->SetActive(false);
}

void ItemAbilityDisplayWidget::Initalize(std::shared_ptr<RarityRelated_UniversalItemAbility> ability,
                                         std::shared_ptr<UniversalItemInPocket> item) {
    if (_contentContainer) _contentContainer->SetActive(true);
    const auto& names = CharacterSelectionTabConfigsHelper::Instance()->ItemsAbilitiesConfig();
    const auto name = names && ability && ability->UniversalItemAbility
                          ? names->GetItemAbilityIcon(*ability->UniversalItemAbility)
                          : nullptr;
    // Past this check the ability and its inner UniversalItemAbility are known to be non-null,
    // because a name is looked up only when both exist. The lines below rely on that.
    if (!name) {
        const ItemAbilityType type = ability && ability->UniversalItemAbility
                                         ? ability->UniversalItemAbility->ItemAbilityType
                                         : ItemAbilityType::None;
        CustomLogger::LogError("VISUALS CONFIG NOT FOUND FOR: " + eng::EnumToString(type));
        Hide();
        return;
    }
    // Both fields must be set before FormatAbilityIncomeLabel runs, and the parameters are not to
    // be used after the moves.
    _thisItem = std::move(item);
    _abilityData = std::move(ability);
    if (_itemAbilityNameLabel) _itemAbilityNameLabel->SetText(name->ItemAbilityName);
    InitializeRarity(_abilityData->StartUseFromThisRarity);
    FormatAbilityIncomeLabel();
    // Locking compares enum values, so RarityType has to stay ordered from lowest to highest. An
    // item exactly at the starting rarity is unlocked.
    const bool locked = _thisItem && _thisItem->RarityType < _abilityData->StartUseFromThisRarity;
    if (_itemAbilityNameLabel) _itemAbilityNameLabel->SetColor(locked ? NAME_LOCKED : NAME_OPEN);
    if (_incomeLabel) _incomeLabel->SetColor(locked ? _incomeColor_Passive : _incomeColor_Active);
    if (_lockIconOnRarity) _lockIconOnRarity->SetActive(locked);
}

void ItemAbilityDisplayWidget::InitializeRarity(RarityType rarity) {
    const auto& rarities = CharacterSelectionTabConfigsHelper::Instance()->RarityConfig();
    const auto data = rarities ? rarities->GetRarityConfigData(rarity) : nullptr;
    if (!data) {
        eng::Log::Error("[###] CONFIG DATA IS MISSING POPUP IS ABORTED");
        return;
    }
    if (_rarityIndicator) _rarityIndicator->SetColor(data->RarityColor.ToColor());
}

void ItemAbilityDisplayWidget::FormatAbilityIncomeLabel() {
    if (!_abilityData || !_abilityData->UniversalItemAbility || !_thisItem || !_incomeLabel) return;
    // A locked ability shows what it gives from its first rarity on at this level: at the item's own
    // rarity it gives nothing yet, and a "0%" there reads as a useless ability.
    const bool locked = _thisItem->RarityType < _abilityData->StartUseFromThisRarity;
    const ResultItemInfo income = _abilityData->UniversalItemAbility->TESTER(
        _thisItem->Level, locked ? _abilityData->StartUseFromThisRarity : _thisItem->RarityType);
    _incomeLabel->SetText(FormatIncome(income));
}
