#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"

// One validated level: its card and its value.
class ValidatedData_MoveSpeed {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // Factor on the hero's authored forward speed.
    float MoveSpeedMultiplyer = 0.0f;
};
