#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/BuffData_HeadShot_LevelRelated.h"

// One validated level: its card and its value.
class ValidatedData_HeadShot {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's head shot (the configuration's own record).
    const BuffData_HeadShot_LevelRelated* LevelConfigData = nullptr;
};
