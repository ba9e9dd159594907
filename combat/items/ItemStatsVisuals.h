/*
 * Ties a stat kind to the sprite and background colour it is drawn with;
 * UniversalItemStatsConfig::GetVisuals finds an entry by its ItemStatType, so that field acts as
 * the key.
 */
#pragma once

#include <string>

#include "combat/items/ItemStatType.h"
#include "frame/extensions/ColorSerializable.h"

// How one item stat is shown.
class ItemStatsVisuals {
public:
    ::ItemStatType ItemStatType = ::ItemStatType::HealthIncrease;
    std::string StatIcon;  // sprite name
    ColorSerializable StatBackgroundColor;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ItemStatType", &ItemStatsVisuals::ItemStatType);
        field("StatIcon", &ItemStatsVisuals::StatIcon);
        field("StatBackgroundColor", &ItemStatsVisuals::StatBackgroundColor);
    }
};
