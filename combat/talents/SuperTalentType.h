#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/fields/EnumNames.h"

// The super talent of a talents rank.
enum class SuperTalentType : std::int32_t {
    None = 0,
    Barricade = 1,
    FreeTalentOnStart = 2,  // an ability-card offer before the first wave
    HealAfterAbilityIncome = 3,
};

template <>
struct eng::EnumNames<SuperTalentType> {
    static constexpr eng::EnumName<SuperTalentType> VALUES[] = {
        {"None", SuperTalentType::None},
        {"Barricade", SuperTalentType::Barricade},
        {"FreeTalentOnStart", SuperTalentType::FreeTalentOnStart},
        {"HealAfterAbilityIncome", SuperTalentType::HealAfterAbilityIncome},
    };
};

// The value's name; a value without a name reads as its number.
std::string ToString(SuperTalentType type);
