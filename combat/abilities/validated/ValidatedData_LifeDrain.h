#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/LifeDrainConfig.h"

// One validated level: its card and its value.
class ValidatedData_LifeDrain {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's drain (the configuration's own record).
    const LifeDrainConfig* LifeDrainData = nullptr;
};
