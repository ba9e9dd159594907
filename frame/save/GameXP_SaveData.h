#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// The in-run experience carried between an area's levels; stored in the game save.
class GameXP_SaveData {
public:
    int GameXP_Level = 0;
    int GameXP_Points = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("GameXP_Level", &GameXP_SaveData::GameXP_Level);
        field("GameXP_Points", &GameXP_SaveData::GameXP_Points);
    }
};

template <>
struct eng::nrbf::ClassInfo<GameXP_SaveData> {
    static constexpr std::string_view Name = "GameXP_SaveData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
