#pragma once

#include <memory>
#include <vector>

#include "combat/items/ItemStatsVisuals.h"

// How item stats are shown.
class UniversalItemStatsConfig {
public:
    std::vector<std::shared_ptr<::ItemStatsVisuals>> ItemStatsVisuals;

    // The first entry of `statType`, or null.
    std::shared_ptr<::ItemStatsVisuals> GetVisuals(ItemStatType statType) const;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ItemStatsVisuals", &UniversalItemStatsConfig::ItemStatsVisuals);
    }
};
