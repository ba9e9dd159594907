#pragma once

#include <cstdint>
#include <string_view>

#include "engine/serial/fields/EnumNames.h"
#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// Stored in the game save by number; the names and values are part of the file format.
enum class RarityType : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 };

template <>
struct eng::EnumNames<RarityType> {
    static constexpr eng::EnumName<RarityType> VALUES[] = {
        {"Common", RarityType::Common},
        {"Uncommon", RarityType::Uncommon},
        {"Rare", RarityType::Rare},
        {"Epic", RarityType::Epic},
    };
};

template <>
struct eng::nrbf::EnumInfo<RarityType> {
    static constexpr std::string_view Name = "RarityType";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
