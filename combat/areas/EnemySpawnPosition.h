#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// Where a wave's units or catapults appear; Random draws one of the others each time a unit is placed.
enum class EnemySpawnPosition : std::int32_t {
    Random = 0,
    Position_1 = 1,
    Position_2 = 2,
    Position_3 = 3,
    Position_4 = 4,
    Position_5 = 5,
    Position_6 = 6,
    Position_7 = 7,
    Position_8 = 8,
};

template <>
struct eng::EnumNames<EnemySpawnPosition> {
    static constexpr eng::EnumName<EnemySpawnPosition> VALUES[] = {
        {"Random", EnemySpawnPosition::Random},         {"Position_1", EnemySpawnPosition::Position_1},
        {"Position_2", EnemySpawnPosition::Position_2}, {"Position_3", EnemySpawnPosition::Position_3},
        {"Position_4", EnemySpawnPosition::Position_4}, {"Position_5", EnemySpawnPosition::Position_5},
        {"Position_6", EnemySpawnPosition::Position_6}, {"Position_7", EnemySpawnPosition::Position_7},
        {"Position_8", EnemySpawnPosition::Position_8},
    };
};
