#pragma once

#include <string>

#include "combat/abilities/config/AbilityInfoConfig.h"

// One validated level: its card and its value.
class ValidatedData_Barricade {
public:
    const AbilityInfoConfig* LevelCardData = nullptr;
    // Name of the level's barricade template.
    std::string BarricadeObject;
};
