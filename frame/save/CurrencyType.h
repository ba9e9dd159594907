#pragma once

#include <cstdint>

enum class CurrencyType : std::int32_t { Coins = 0, Crystals = 2 };
