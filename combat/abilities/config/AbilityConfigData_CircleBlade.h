#pragma once

#include <vector>

#include "combat/abilities/config/CircleBladeConfig.h"

// Circling-blades ability steps. Designer data; every number comes from the content file.
class AbilityConfigData_CircleBlade {
public:
    // One record per level.
    std::vector<::CircleBladeConfig> CircleBladeConfig;

    template <typename F>
    static void DescribeFields(F& field) {
        field("CircleBladeConfig", &AbilityConfigData_CircleBlade::CircleBladeConfig);
    }
};
