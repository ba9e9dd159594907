#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"

// One validated level: its card and its value.
class ValidatedData_CoinsIncome {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // Coins added each time the ability is applied.
    int CoinsIncome = 0;
};
