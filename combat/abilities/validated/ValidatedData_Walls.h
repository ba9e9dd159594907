#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"

// One validated level: its card and its value.
class ValidatedData_Walls {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // Factor on the time enemies need to climb the wall.
    float ClimbTimeMultiplyer = 0.0f;
};
