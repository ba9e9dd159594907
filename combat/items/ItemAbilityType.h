/*
 * Defines the ability kinds and the table that pairs each with its text name.
 */
#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// What an item ability changes; PlayerUpgrade improves one hero ability.
enum class ItemAbilityType : std::int32_t {
    None = 0,
    // Display names for this kind come from the hero ability trees, not from the
    // ItemAbilitiesConfig list.
    PlayerUpgrade = 1,
    HealthIncrease = 2,
    RunSpeed = 3,
    ReloadTime = 4,
    AdditionalMoney = 5,
};

// The table is written by hand, so a new enumerator needs its own row here.
template <>
struct eng::EnumNames<ItemAbilityType> {
    static constexpr eng::EnumName<ItemAbilityType> VALUES[] = {
        {"None", ItemAbilityType::None},
        {"PlayerUpgrade", ItemAbilityType::PlayerUpgrade},
        {"HealthIncrease", ItemAbilityType::HealthIncrease},
        {"RunSpeed", ItemAbilityType::RunSpeed},
        {"ReloadTime", ItemAbilityType::ReloadTime},
        {"AdditionalMoney", ItemAbilityType::AdditionalMoney},
    };
};
