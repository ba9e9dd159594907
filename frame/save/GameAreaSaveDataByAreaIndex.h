#pragma once

#include <memory>
#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/SaveLibrary.h"

// One area's entry in the per-area progress.
class GameAreaSaveDataByAreaIndex {
public:
    int AreaIndex = 0;
    std::shared_ptr<GameAreaSaveData> AreaSaveData = std::make_shared<GameAreaSaveData>();
};

template <>
struct eng::nrbf::ClassInfo<GameAreaSaveDataByAreaIndex> {
    static constexpr std::string_view Name = "GameAreaSaveDataByAreaIndex";
    static constexpr std::string_view Library = GAME_LIBRARY;
    template <typename V, typename Self>
    static void Members(V& visit, Self& record) {
        visit("AreaIndex", record.AreaIndex);
        visit("AreaSaveData", record.AreaSaveData);
    }
};
