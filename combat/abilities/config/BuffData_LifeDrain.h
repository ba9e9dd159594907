#pragma once

#include <vector>

#include "combat/abilities/config/LifeDrainConfig.h"

// Life-drain ability steps. Designer data; every number comes from the content file.
class BuffData_LifeDrain {
public:
    // One record per level.
    std::vector<::LifeDrainConfig> LifeDrainConfig;

    template <typename F>
    static void DescribeFields(F& field) {
        field("LifeDrainConfig", &BuffData_LifeDrain::LifeDrainConfig);
    }
};
