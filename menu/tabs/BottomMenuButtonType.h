#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// The five tabs of the main menu's bottom bar. GameStore doubles as "no tab opened yet".
enum class BottomMenuButtonType : std::int32_t {
    GameStore = 0,
    CharacterMenu = 1,
    Lobby = 2,
    TalentsMenu = 3,
    ComingSoon = 4,
};

template <>
struct eng::EnumNames<BottomMenuButtonType> {
    static constexpr eng::EnumName<BottomMenuButtonType> VALUES[] = {
        {"GameStore", BottomMenuButtonType::GameStore},
        {"CharacterMenu", BottomMenuButtonType::CharacterMenu},
        {"Lobby", BottomMenuButtonType::Lobby},
        {"TalentsMenu", BottomMenuButtonType::TalentsMenu},
        {"ComingSoon", BottomMenuButtonType::ComingSoon},
    };
};
