#pragma once

#include <vector>

#include "combat/abilities/config/MultipleArrowShootConfig.h"

// Multiple-arrows ability steps. Designer data; every number comes from the content file.
class MultipleArrowsConfigData {
public:
    // One record per level.
    std::vector<MultipleArrowShootConfig> NewAmountOfArrowsFromOneShot;

    template <typename F>
    static void DescribeFields(F& field) {
        field("NewAmountOfArrowsFromOneShot", &MultipleArrowsConfigData::NewAmountOfArrowsFromOneShot);
    }
};
