#pragma once

#include <memory>
#include <vector>

#include "combat/items/ScrollConfig.h"

// The upgrade scrolls.
class ScrollConfigCollection {
public:
    std::vector<std::shared_ptr<ScrollConfig>> _availableScrolls;

    // The first entry of `scrollType`, or null (logged on the engine's error log).
    std::shared_ptr<ScrollConfig> GetScrollIconByType(ScrollType scrollType) const;

    template <typename F>
    static void DescribeFields(F& field) {
        field("_availableScrolls", &ScrollConfigCollection::_availableScrolls);
    }
};
