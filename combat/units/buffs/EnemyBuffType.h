/*
 * Numbers the effects a shot can carry and pairs each with a text name for the engine's enum name
 * lookup.
 */
#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// The effect a hero shot may carry onto the enemy it hits.
enum class EnemyBuffType : std::int32_t {
    None = 0,
    Poison = 1,
    FrostBite = 2,
    FireDamage = 3,
    ElectricShot = 4,
    ExplosionShot = 5,
    HeadShotInstantKill = 6,
};

// This table is written by hand, so a new enumerator needs its own row here to have a name.
template <>
struct eng::EnumNames<EnemyBuffType> {
    static constexpr eng::EnumName<EnemyBuffType> VALUES[] = {
        {"None", EnemyBuffType::None},
        {"Poison", EnemyBuffType::Poison},
        {"FrostBite", EnemyBuffType::FrostBite},
        {"FireDamage", EnemyBuffType::FireDamage},
        {"ElectricShot", EnemyBuffType::ElectricShot},
        {"ExplosionShot", EnemyBuffType::ExplosionShot},
        {"HeadShotInstantKill", EnemyBuffType::HeadShotInstantKill},
    };
};
