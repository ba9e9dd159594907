#pragma once

#include <cstdint>

// How the experience bar changes.
enum class GameXPUpdateType : std::int32_t { Initializetion = 0, IncreaseXP = 1, LevelUp = 2 };
