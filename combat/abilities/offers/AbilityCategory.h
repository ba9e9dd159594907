#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// A group of ability kinds named by a card-plan slot; the kinds are the plan's own list for it.
enum class AbilityCategory : std::int32_t {
    Random = 0,
    Hero = 1,
    ArrowEffect = 2,
    Defense = 3,
};

template <>
struct eng::EnumNames<AbilityCategory> {
    static constexpr eng::EnumName<AbilityCategory> VALUES[] = {
        {"Random", AbilityCategory::Random},
        {"Hero", AbilityCategory::Hero},
        {"ArrowEffect", AbilityCategory::ArrowEffect},
        {"Defense", AbilityCategory::Defense},
    };
};
