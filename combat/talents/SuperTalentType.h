#pragma once

#include <cstdint>
#include <string>

// The super talent of a talents rank.
enum class SuperTalentType : std::int32_t {
    None = 0,
    Barricade = 1,
    FreeTalentOnStart = 2,  // an ability-card offer before the first wave
    HealAfterAbilityIncome = 3,
};

// The value's name; a value without a name reads as its number.
std::string ToString(SuperTalentType type);
