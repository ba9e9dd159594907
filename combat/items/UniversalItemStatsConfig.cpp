/*
 * Finds how a stat is drawn by linear scan, skipping null entries and sharing the match.
 */
#include "combat/items/UniversalItemStatsConfig.h"

std::shared_ptr<ItemStatsVisuals> UniversalItemStatsConfig::GetVisuals(ItemStatType statType) const {
    for (const auto& entry : ItemStatsVisuals) {
        if (entry != nullptr && entry->ItemStatType == statType) return entry;
    }
    return nullptr;
}
