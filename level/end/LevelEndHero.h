#pragma once

#include <vector>

#include "frame/save/AbilityInPocketData.h"

// The hero as the level's endings see it, read when the ending starts.
class LevelEndHero {
public:
    // The coin multiplier after item modifiers.
    float CoinsMultiplyer = 1.0f;
    float TalentsXPMultiplyer = 1.0f;
    // The hero's own ability list (not a copy): a win trims it and stores it as the area's abilities.
    // Null keeps the area's saved abilities as they are.
    std::vector<AbilityInPocketData>* PlayerAbilities = nullptr;
};
