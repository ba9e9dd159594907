#pragma once

#include <vector>

#include "combat/abilities/config/WallImprovementConfigData.h"

// Wall ability steps. Designer data; every number comes from the content file.
class BuffData_WallImprovement {
public:
    // One record per level.
    std::vector<WallImprovementConfigData> WallConfigSteps;
};
