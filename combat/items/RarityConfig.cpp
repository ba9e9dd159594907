/*
 * Finds a rarity's display data by linear scan, skipping null entries and sharing the match.
 */
#include "combat/items/RarityConfig.h"

std::shared_ptr<RarityConfigData> RarityConfig::GetRarityConfigData(RarityType rarityType) const {
    for (const auto& entry : RarityConfigs) {
        if (entry != nullptr && entry->RarityType == rarityType) return entry;
    }
    return nullptr;
}
