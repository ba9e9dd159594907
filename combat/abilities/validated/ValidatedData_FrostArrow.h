#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/BuffData_Frost_LevelRelated.h"

// One validated level: its card and its value.
class ValidatedData_FrostArrow {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's frost (the configuration's own record).
    const BuffData_Frost_LevelRelated* LevelConfigData = nullptr;
};
