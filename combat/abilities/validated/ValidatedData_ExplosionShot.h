#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/BuffData_ExplosionShot_LevelRelated.h"

// One validated level: its card and its value.
class ValidatedData_ExplosionShot {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's explosion (the configuration's own record).
    const BuffData_ExplosionShot_LevelRelated* LevelConfigData = nullptr;
};
