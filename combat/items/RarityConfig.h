#pragma once

#include <memory>
#include <vector>

#include "combat/items/RarityConfigData.h"

// The display data of the rarities.
class RarityConfig {
public:
    std::vector<std::shared_ptr<::RarityConfigData>> RarityConfigs;

    // The first entry of `rarityType`, or null.
    std::shared_ptr<::RarityConfigData> GetRarityConfigData(RarityType rarityType) const;

    template <typename F>
    static void DescribeFields(F& field) {
        field("RarityConfigs", &RarityConfig::RarityConfigs);
    }
};
