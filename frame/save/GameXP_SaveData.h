#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// The in-run experience carried between an area's levels; stored in the game save.
class GameXP_SaveData {
public:
    int GameXP_Level = 0;
    int GameXP_Points = 0;
};

template <>
struct eng::nrbf::ClassInfo<GameXP_SaveData> {
    static constexpr std::string_view Name = "GameXP_SaveData";
    static constexpr std::string_view Library = GAME_LIBRARY;
    template <typename V, typename Self>
    static void Members(V& visit, Self& record) {
        visit("GameXP_Level", record.GameXP_Level);
        visit("GameXP_Points", record.GameXP_Points);
    }
};
