#pragma once

#include <memory>
#include <vector>

#include "combat/items/SpecificItemData.h"
#include "combat/items/UniversalItem.h"

class UniversalItemInPocket;

// Every item kind of the game, one per item type (the first of a type wins every lookup).
class UniversalItemsContainer {
public:
    std::vector<std::shared_ptr<UniversalItem>> AllItems;

    // The kind of `item`, or null.
    std::shared_ptr<UniversalItem> GetItemConfig(const UniversalItemInPocket& item) const;
    // The prices of the item's next upgrade, its stat now and its level cap; null without kind or
    // rarity data.
    std::shared_ptr<SpecificItemData> CalculateSpecificItemConfig(const UniversalItemInPocket& item) const;
    // A new level-0 item of `itemType` in a random rarity that the kind has; null when the kind is unknown
    // or has no rarity data.
    std::shared_ptr<UniversalItemInPocket> RandomizeItemByType(ItemType itemType) const;

private:
    std::shared_ptr<UniversalItem> FindKind(ItemType itemType) const;

public:
    template <typename F>
    static void DescribeFields(F& field) {
        field("AllItems", &UniversalItemsContainer::AllItems);
    }
};
