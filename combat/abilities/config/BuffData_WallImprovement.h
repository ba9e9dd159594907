#pragma once

#include <vector>

#include "combat/abilities/config/WallImprovementConfigData.h"

// Wall ability steps. Designer data; every number comes from the content file.
class BuffData_WallImprovement {
public:
    // One record per level.
    std::vector<WallImprovementConfigData> WallConfigSteps;

    template <typename F>
    static void DescribeFields(F& field) {
        field("WallConfigSteps", &BuffData_WallImprovement::WallConfigSteps);
    }
};
