#pragma once

#include <cstdint>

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
