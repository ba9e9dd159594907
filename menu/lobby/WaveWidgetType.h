#pragma once

#include <cstdint>

// The look of one wave dot: a plain wave, the last wave of a level, the last wave of the area.
enum class WaveWidgetType : std::int32_t { Default = 0, LastInLevel = 1, LastInArea = 2 };
