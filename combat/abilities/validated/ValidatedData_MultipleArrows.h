#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/MultipleArrowShootConfig.h"

// One validated level: its card and its value.
class ValidatedData_MultipleArrows {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's arrows (the configuration's own record).
    const MultipleArrowShootConfig* NewShootConfig = nullptr;
};
