/*
 * Ties an area's number to its progress record, so that the save can hold areas as a plain list in
 * any order.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/SaveLibrary.h"

// One area's entry in the per-area progress.
class GameAreaSaveDataByAreaIndex {
public:
    // The search key used by GameProgressionDataController; it need not match the entry's position
    // in the list.
    int AreaIndex = 0;
    std::shared_ptr<GameAreaSaveData> AreaSaveData = std::make_shared<GameAreaSaveData>();

    template <typename F>
    static void DescribeFields(F& field) {
        field("AreaIndex", &GameAreaSaveDataByAreaIndex::AreaIndex);
        field("AreaSaveData", &GameAreaSaveDataByAreaIndex::AreaSaveData);
    }
};

template <>
struct eng::nrbf::ClassInfo<GameAreaSaveDataByAreaIndex> {
    static constexpr std::string_view Name = "GameAreaSaveDataByAreaIndex";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
