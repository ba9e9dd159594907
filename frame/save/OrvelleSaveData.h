#pragma once

#include <memory>
#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "engine/serial/nrbf/List.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/SaveLibrary.h"

// Per-area progress.
class OrvelleSaveData {
public:
    // One entry per area looked at, appended on first use, in no fixed order of AreaIndex.
    eng::nrbf::List<std::shared_ptr<GameAreaSaveDataByAreaIndex>> GameAreaSaveData;
    int SelectedArea = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("GameAreaSaveData", &OrvelleSaveData::GameAreaSaveData);
        field("SelectedArea", &OrvelleSaveData::SelectedArea);
    }
};

template <>
struct eng::nrbf::ClassInfo<OrvelleSaveData> {
    static constexpr std::string_view Name = "OrvelleSaveData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
