#pragma once

#include <cstdint>

// Where an ice patch lies; Random draws one of the others each time a patch is placed.
enum class IceSpawnPointType : std::int32_t { Random = 0, Position_1 = 1, Position_2 = 2, Position_3 = 3 };
