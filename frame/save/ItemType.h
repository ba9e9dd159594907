#pragma once

#include <cstdint>
#include <string_view>

#include "engine/serial/fields/EnumNames.h"
#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// Stored in the game save by number; the names and values are part of the file format.
enum class ItemType : std::int32_t { Bow = 0, Amulet = 1, Boots = 2, Armour = 3, Staff = 4 };

template <>
struct eng::EnumNames<ItemType> {
    static constexpr eng::EnumName<ItemType> VALUES[] = {
        {"Bow", ItemType::Bow},       {"Amulet", ItemType::Amulet}, {"Boots", ItemType::Boots},
        {"Armour", ItemType::Armour}, {"Staff", ItemType::Staff},
    };
};

template <>
struct eng::nrbf::EnumInfo<ItemType> {
    static constexpr std::string_view Name = "ItemType";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
