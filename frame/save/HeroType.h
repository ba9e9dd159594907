#pragma once

#include <cstdint>
#include <string_view>

#include "engine/serial/fields/EnumNames.h"
#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// Stored in the game save by number; the names and values are part of the file format.
enum class HeroType : std::int32_t { Archer = 0, Ninja = 1, Cowboy = 2, Wizard = 3, Amazon = 4 };

template <>
struct eng::EnumNames<HeroType> {
    static constexpr eng::EnumName<HeroType> VALUES[] = {
        {"Archer", HeroType::Archer}, {"Ninja", HeroType::Ninja},   {"Cowboy", HeroType::Cowboy},
        {"Wizard", HeroType::Wizard}, {"Amazon", HeroType::Amazon},
    };
};

template <>
struct eng::nrbf::EnumInfo<HeroType> {
    static constexpr std::string_view Name = "HeroType";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
