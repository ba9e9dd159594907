#pragma once

#include "combat/abilities/config/AbilityInfoConfig.h"
#include "combat/abilities/config/RicochetMultiplicatorData.h"

// One validated level: its card and its value.
class ValidatedData_Ricochet {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // The level's bounce factors (the configuration's own record).
    const RicochetMultiplicatorData* NewRicochetConfig = nullptr;
};
