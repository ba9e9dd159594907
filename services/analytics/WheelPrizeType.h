#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// What one prize source of a fortune wheel gives; Material is scrolls.
enum class WheelPrizeType : std::int32_t { Money = 0, Ability = 1, Material = 2, Item = 3 };

template <>
struct eng::EnumNames<WheelPrizeType> {
    static constexpr eng::EnumName<WheelPrizeType> VALUES[] = {
        {"Money", WheelPrizeType::Money},
        {"Ability", WheelPrizeType::Ability},
        {"Material", WheelPrizeType::Material},
        {"Item", WheelPrizeType::Item},
    };
};
