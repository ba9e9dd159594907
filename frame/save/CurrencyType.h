/*
 * Defines the two currencies and their text names; the value 1 has no enumerator, so the numbers
 * are not indexes.
 */
#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

enum class CurrencyType : std::int32_t { Coins = 0, Crystals = 2 };

template <>
struct eng::EnumNames<CurrencyType> {
    static constexpr eng::EnumName<CurrencyType> VALUES[] = {
        {"Coins", CurrencyType::Coins},
        {"Crystals", CurrencyType::Crystals},
    };
};
