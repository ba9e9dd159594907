#pragma once

#include <vector>

#include "combat/abilities/config/ShieldAbilityConfig.h"

// Shield ability steps. Designer data; every number comes from the content file.
class BuffData_PlayerShield {
public:
    // One record per level.
    std::vector<ShieldAbilityConfig> ShieldConfig_Steps;

    template <typename F>
    static void DescribeFields(F& field) {
        field("ShieldConfig_Steps", &BuffData_PlayerShield::ShieldConfig_Steps);
    }
};
