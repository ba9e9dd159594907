#pragma once

#include <cstdint>
#include <string>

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

// The value's name; a value without a name reads as its number.
std::string ToString(EnemyType type);
