/*
 * Describes how a scroll kind is presented; ScrollConfigCollection finds it by ScrollType, so an
 * entry left at None matches only a lookup for None.
 */
#pragma once

#include <string>

#include "frame/save/ScrollType.h"

// How one scroll kind is shown.
class ScrollConfig {
public:
    ::ScrollType ScrollType = ::ScrollType::None;
    std::string ScrollIcon;  // sprite name
    std::string Name;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ScrollType", &ScrollConfig::ScrollType);
        field("ScrollIcon", &ScrollConfig::ScrollIcon);
        field("Name", &ScrollConfig::Name);
    }
};
