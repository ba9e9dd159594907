#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/ElectrickShotConfig.h"

// One validated level: its card and its value.
class ValidatedData_ElectricPushBack {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's push-back (the configuration's own record).
    const ::ElectrickShotConfig* ElectrickShotConfig = nullptr;
};
