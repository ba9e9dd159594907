#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// Tutorial flags.
class FTUEProgressionSaveData {
public:
    bool IsFirstLaunch = true;
    bool IsFirstPlayTutorialComplete = false;
    bool IsStairsTutorialComplete = false;
    bool IsTalentsTutorialComplete = false;
};

template <>
struct eng::nrbf::ClassInfo<FTUEProgressionSaveData> {
    static constexpr std::string_view Name = "FTUEProgressionSaveData";
    static constexpr std::string_view Library = GAME_LIBRARY;
    template <typename V, typename Self>
    static void Members(V& visit, Self& record) {
        visit("IsFirstLaunch", record.IsFirstLaunch);
        visit("IsFirstPlayTutorialComplete", record.IsFirstPlayTutorialComplete);
        visit("IsStairsTutorialComplete", record.IsStairsTutorialComplete);
        visit("IsTalentsTutorialComplete", record.IsTalentsTutorialComplete);
    }
};
