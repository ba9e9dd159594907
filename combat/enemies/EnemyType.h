#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/fields/EnumNames.h"

// Every kind of enemy unit; also names the catalogue entries and the gang table rows.
enum class EnemyType : std::int32_t {
    None = 0,
    SwordsMan = 1,
    LadderMan = 2,
    Robot = 3,
    BarrelThrower = 4,
    Boss = 5,
    Assasin = 6,
    Archer = 7,
    Exploder = 8,
    Boss_Wizzard = 9,
    Boss_Giant = 10,
    Robot_With_Shield = 11,
    Train = 12,
    Robot_With_Axe = 13,
};

template <>
struct eng::EnumNames<EnemyType> {
    static constexpr eng::EnumName<EnemyType> VALUES[] = {
        {"None", EnemyType::None},
        {"SwordsMan", EnemyType::SwordsMan},
        {"LadderMan", EnemyType::LadderMan},
        {"Robot", EnemyType::Robot},
        {"BarrelThrower", EnemyType::BarrelThrower},
        {"Boss", EnemyType::Boss},
        {"Assasin", EnemyType::Assasin},
        {"Archer", EnemyType::Archer},
        {"Exploder", EnemyType::Exploder},
        {"Boss_Wizzard", EnemyType::Boss_Wizzard},
        {"Boss_Giant", EnemyType::Boss_Giant},
        {"Robot_With_Shield", EnemyType::Robot_With_Shield},
        {"Train", EnemyType::Train},
        {"Robot_With_Axe", EnemyType::Robot_With_Axe},
    };
};

// The value's name; a value without a name reads as its number.
std::string ToString(EnemyType type);
