/*
 * Builds the small catalogue items, abilities and owned items that the item-rule tests put
 * together. Kind makes a catalogue entry with data for chosen rarities, Ability makes something to
 * attach to it, and Owned makes the item that goes into a slot of the save. An owned item refers
 * to its catalogue entry only by type and rarity, so the two must agree for its data to be found.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat/items/UniversalItem.h"
#include "frame/save/UniversalItemInPocket.h"

// Small item kinds for the item-rule tests.
namespace item_fixtures {

// The two price objects are filled in without being created here, so RarityRelatedData has to
// construct them itself.
inline std::shared_ptr<RarityRelatedData> Rarity(RarityType rarity, float statMultiplier = 1.5f) {
    auto data = std::make_shared<RarityRelatedData>();
    data->RarityType = rarity;
    data->MaxLevel = 10;
    data->EachItemLevelMultiplyer_Stat = statMultiplier;
    data->UpgradePrice_Currency->CurrencyAmount = 100;
    data->UpgradePrice_Scroll->ScrollToUpgrade = ScrollType::WeaponScroll;
    data->UpgradePrice_Scroll->Amount = 2;
    data->ForEachLevelMultiplyer_Coins = 1.5f;
    data->ForEachLevelMultiplyer_ScrollPrice = 2.0f;
    return data;
}

// A rarity not listed gets no data, which is how tests produce an item with a gap in its catalogue
// entry. Abilities are left for the test to assign.
inline std::shared_ptr<UniversalItem> Kind(ItemType type, ItemStatType stat, int statValue,
                                           const std::vector<RarityType>& rarities) {
    auto kind = std::make_shared<UniversalItem>();
    kind->ItemType = type;
    kind->ItemStatData->ItemStatType = stat;
    kind->ItemStatData->StatValue = statValue;
    for (RarityType rarity : rarities) kind->RarityRelatedData.push_back(Rarity(rarity));
    return kind;
}

// An ability of `abilityKind` whose modifier is `modifier` on every rarity.
inline std::shared_ptr<RarityRelated_UniversalItemAbility> Ability(
    ItemAbilityType abilityKind, bool multiply, float modifier, RarityType from = RarityType::Common,
    AbilityCardType card = AbilityCardType::None) {
    auto entry = std::make_shared<RarityRelated_UniversalItemAbility>();
    entry->StartUseFromThisRarity = from;
    entry->UniversalItemAbility->ItemAbilityType = abilityKind;
    entry->UniversalItemAbility->NeedMultiplyWithOriginalValue = multiply;
    entry->UniversalItemAbility->AbilityType = card;
    // Every rarity gets the same modifier, so a difference between rarities can come only from
    // StartUseFromThisRarity. Common is added first, and a test that shortens the list relies on
    // that order.
    for (RarityType rarity : {RarityType::Common, RarityType::Uncommon, RarityType::Rare, RarityType::Epic}) {
        auto multiplyer = std::make_shared<ItemMultiplyersToRarity>();
        multiplyer->RarityType = rarity;
        multiplyer->Modifier = modifier;
        entry->UniversalItemAbility->ModifierData->Multiplyers.push_back(multiplyer);
    }
    return entry;
}

inline std::shared_ptr<UniversalItemInPocket> Owned(ItemType type, RarityType rarity, int level = 0) {
    auto item = std::make_shared<UniversalItemInPocket>();
    item->ItemType = type;
    item->RarityType = rarity;
    item->Level = level;
    return item;
}

}  // namespace item_fixtures
