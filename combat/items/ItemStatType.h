/*
 * Defines the stat kinds and their text names; the enum and the table are separate lists that must
 * be kept in step.
 */
#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// The stat an item gives.
enum class ItemStatType : std::int32_t { HealthIncrease = 0, DamageIncrease = 1 };

template <>
struct eng::EnumNames<ItemStatType> {
    static constexpr eng::EnumName<ItemStatType> VALUES[] = {
        {"HealthIncrease", ItemStatType::HealthIncrease},
        {"DamageIncrease", ItemStatType::DamageIncrease},
    };
};
