#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"

// One validated level: its card and its value.
class ValidatedData_IncreaseDamage {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // Factor on the weapon's base damage.
    float DamageIncreasePercentage = 0.0f;
};
