#pragma once

#include <cstdint>

// The stat an item gives.
enum class ItemStatType : std::int32_t { HealthIncrease = 0, DamageIncrease = 1 };
