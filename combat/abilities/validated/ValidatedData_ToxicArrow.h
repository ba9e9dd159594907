#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/BuffData_Poison_LevelRelated.h"

// One validated level: its card and its value.
class ValidatedData_ToxicArrow {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's poison (the configuration's own record).
    const BuffData_Poison_LevelRelated* LevelConfigData = nullptr;
};
