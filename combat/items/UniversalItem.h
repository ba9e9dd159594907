/*
 * Describes an item kind as shared config, while level and rarity belong to the owned item.
 * UniversalItemsContainer finds the kind by ItemType, picks its rarity data through GetRarityInfo
 * and scales the base stat from there.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/items/ItemStatData.h"
#include "combat/items/RarityRelatedData.h"
#include "combat/items/RarityRelated_UniversalItemAbility.h"
#include "frame/save/ItemCategory.h"
#include "frame/save/ItemType.h"

// One item kind: its slot, looks, base stat, per-rarity data and abilities.
class UniversalItem {
public:
    ::ItemCategory ItemCategory = ::ItemCategory::Weapon;
    ::ItemType ItemType = ::ItemType::Bow;
    std::string ItemIcon;  // sprite name
    std::string ItemName;
    std::string ItemDescription;
    // If this is null, the stat calculation falls back to a default ItemStatData, whose value is
    // 0.
    std::shared_ptr<::ItemStatData> ItemStatData = std::make_shared<::ItemStatData>();  // the stat at level 0
    // Also decides which rarities a random item of this kind can get; a rarity without an entry
    // yields no computed data.
    std::vector<std::shared_ptr<::RarityRelatedData>> RarityRelatedData;
    std::vector<std::shared_ptr<RarityRelated_UniversalItemAbility>> Abilities;

    // The first data of `rarityType`, or null.
    std::shared_ptr<::RarityRelatedData> GetRarityInfo(RarityType rarityType) const;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ItemCategory", &UniversalItem::ItemCategory);
        field("ItemType", &UniversalItem::ItemType);
        field("ItemIcon", &UniversalItem::ItemIcon);
        field("ItemName", &UniversalItem::ItemName);
        field("ItemDescription", &UniversalItem::ItemDescription);
        field("ItemStatData", &UniversalItem::ItemStatData);
        field("RarityRelatedData", &UniversalItem::RarityRelatedData);
        field("Abilities", &UniversalItem::Abilities);
    }
};
