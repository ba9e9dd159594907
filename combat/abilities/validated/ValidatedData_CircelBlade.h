#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/CircleBladeConfig.h"

// One validated level: its card and its value.
class ValidatedData_CircelBlade {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's blades (the configuration's own record).
    const ::CircleBladeConfig* CircleBladeConfig = nullptr;
};
