/*
 * Defines the ability kinds and describes them to the engine through two trait specialisations.
 * EnumInfo supplies the type and library names for the binary save, while EnumNames lists a text
 * name for each kind. A new kind needs both an enumerator and a row in VALUES; without the row,
 * ToString gives its number.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serial/fields/EnumNames.h"
#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// Ability kinds. Stored in the game save by number; the names and values are part of the file format.
enum class AbilityCardType : std::int32_t {
    // The default of AbilityInPocketData::AbilityType, so a new entry has no ability until one is
    // set.
    None = 0,
    ToxicArrow = 1,
    FrostArrow = 2,
    FireArrow = 3,
    IncreaseFireSpeed = 4,
    IncreasePlayerMaxHP = 5,
    IncreasePlayerDamage = 6,
    IncreaseCriticalHitChance = 7,
    PlayerShield = 8,
    WallsImprovement = 9,
    Ricochet = 10,
    MultipleArrows = 11,
    MoveSpeed = 12,
    LifeDrain = 13,
    CoinsIncome = 14,
    CircleBlade = 15,
    ElectricPushBack = 16,
    ExplosionShot = 17,
    Headshot = 18,
    // The jump from 18 to 100 means a value is not a position in VALUES: Barricade is 100 but sits
    // in row 19, counted from zero.
    Barricade = 100,
};

// The value's name; a value without a name reads as its number.
std::string ToString(AbilityCardType type);

// This must be visible wherever the serialiser handles the enum, since a specialisation has to be
// declared before its first use.
template <>
struct eng::nrbf::EnumInfo<AbilityCardType> {
    static constexpr std::string_view Name = "AbilityCardType";
    static constexpr std::string_view Library = GAME_LIBRARY;
};

// The names content files and log lines use, in ascending value order.
template <>
struct eng::EnumNames<AbilityCardType> {
    static constexpr eng::EnumName<AbilityCardType> VALUES[] = {
        {"None", AbilityCardType::None},
        {"ToxicArrow", AbilityCardType::ToxicArrow},
        {"FrostArrow", AbilityCardType::FrostArrow},
        {"FireArrow", AbilityCardType::FireArrow},
        {"IncreaseFireSpeed", AbilityCardType::IncreaseFireSpeed},
        {"IncreasePlayerMaxHP", AbilityCardType::IncreasePlayerMaxHP},
        {"IncreasePlayerDamage", AbilityCardType::IncreasePlayerDamage},
        {"IncreaseCriticalHitChance", AbilityCardType::IncreaseCriticalHitChance},
        {"PlayerShield", AbilityCardType::PlayerShield},
        {"WallsImprovement", AbilityCardType::WallsImprovement},
        {"Ricochet", AbilityCardType::Ricochet},
        {"MultipleArrows", AbilityCardType::MultipleArrows},
        {"MoveSpeed", AbilityCardType::MoveSpeed},
        {"LifeDrain", AbilityCardType::LifeDrain},
        {"CoinsIncome", AbilityCardType::CoinsIncome},
        {"CircleBlade", AbilityCardType::CircleBlade},
        {"ElectricPushBack", AbilityCardType::ElectricPushBack},
        {"ExplosionShot", AbilityCardType::ExplosionShot},
        {"Headshot", AbilityCardType::Headshot},
        {"Barricade", AbilityCardType::Barricade},
    };
};
