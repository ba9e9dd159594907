#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"

// One validated level: its card and its value.
class ValidatedData_FireSpeed {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // Factor on the weapon's base reload time.
    float SpeedIncreasePercentage = 0.0f;
};
