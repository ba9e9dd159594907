#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/BuffData_Fire_LevelRelated.h"

// One validated level: its card and its value.
class ValidatedData_FireArrow {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's fire (the configuration's own record).
    const BuffData_Fire_LevelRelated* LevelConfigData = nullptr;
};
