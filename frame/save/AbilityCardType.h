#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// Ability kinds. Stored in the game save by number; the names and values are part of the file format.
enum class AbilityCardType : std::int32_t {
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
    Barricade = 100,
};

// The value's name; a value without a name reads as its number.
std::string ToString(AbilityCardType type);

template <>
struct eng::nrbf::EnumInfo<AbilityCardType> {
    static constexpr std::string_view Name = "AbilityCardType";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
