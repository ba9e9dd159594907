#pragma once

#include "engine/serial/fields/EnumNames.h"

// The look of an area, the menu environment and its music.
enum class EnvironmentType : int {
    Forest = 0,
    Winter = 1,
};

template <>
struct eng::EnumNames<EnvironmentType> {
    static constexpr eng::EnumName<EnvironmentType> VALUES[] = {
        {"Forest", EnvironmentType::Forest},
        {"Winter", EnvironmentType::Winter},
    };
};
