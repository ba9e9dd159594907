#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"

// One validated level: its card and its value.
class ValidatedData_IncreaseHP {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // Factor on the hero's base maximum health.
    float LevelHPMultiplyer = 0.0f;
};
