#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/ShieldAbilityConfig.h"

// One validated level: its card and its value.
class ValidatedData_Shield {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's shield (the configuration's own record).
    const ShieldAbilityConfig* ShieldLevelConfigData = nullptr;
};
