#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"

// One validated level: its card and its value.
class ValidatedData_CriticalHitChance {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The new critical-hit chance.
    float CriticalChanceNewPercentage = 0.0f;
};
