#pragma once

#include <cstdint>

// The look of a wave's bar: the last wave of a level takes the Boss look.
enum class GameWaveType : std::int32_t { Regular = 0, Boss = 1 };
