#pragma once

#include <cstdint>

// What one prize source of a fortune wheel gives; Material is scrolls.
enum class WheelPrizeType : std::int32_t { Money = 0, Ability = 1, Material = 2, Item = 3 };
