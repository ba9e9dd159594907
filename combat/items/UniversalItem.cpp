/*
 * Finds an item kind's data for one rarity by linear scan, skipping null entries.
 */
#include "combat/items/UniversalItem.h"

std::shared_ptr<RarityRelatedData> UniversalItem::GetRarityInfo(RarityType rarityType) const {
    for (const auto& entry : RarityRelatedData) {
        if (entry != nullptr && entry->RarityType == rarityType) return entry;
    }
    return nullptr;
}
