#pragma once

#include <cstdint>
#include <string_view>

#include "engine/serial/fields/EnumNames.h"
#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// Stored in the game save by number; the names and values are part of the file format.
enum class ScrollType : std::int32_t {
    None = 0,
    ArmourScroll = 1,
    WeaponScroll = 2,
    AmuletScroll = 3,
    BootsScroll = 4
};

template <>
struct eng::EnumNames<ScrollType> {
    static constexpr eng::EnumName<ScrollType> VALUES[] = {
        {"None", ScrollType::None},
        {"ArmourScroll", ScrollType::ArmourScroll},
        {"WeaponScroll", ScrollType::WeaponScroll},
        {"AmuletScroll", ScrollType::AmuletScroll},
        {"BootsScroll", ScrollType::BootsScroll},
    };
};

template <>
struct eng::nrbf::EnumInfo<ScrollType> {
    static constexpr std::string_view Name = "ScrollType";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
