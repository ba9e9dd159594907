#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// Where an ice patch lies; Random draws one of the others each time a patch is placed.
enum class IceSpawnPointType : std::int32_t { Random = 0, Position_1 = 1, Position_2 = 2, Position_3 = 3 };

template <>
struct eng::EnumNames<IceSpawnPointType> {
    static constexpr eng::EnumName<IceSpawnPointType> VALUES[] = {
        {"Random", IceSpawnPointType::Random},
        {"Position_1", IceSpawnPointType::Position_1},
        {"Position_2", IceSpawnPointType::Position_2},
        {"Position_3", IceSpawnPointType::Position_3},
    };
};
