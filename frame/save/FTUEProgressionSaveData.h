/*
 * Holds the tutorial progress as four flags, along with the names under which the serialiser
 * stores the record and its fields.
 */
#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

// Tutorial flags.
class FTUEProgressionSaveData {
public:
    // Starts true while the other flags start false, so a fresh record reads as a first launch
    // with no tutorial done.
    bool IsFirstLaunch = true;
    bool IsFirstPlayTutorialComplete = false;
    bool IsStairsTutorialComplete = false;
    bool IsTalentsTutorialComplete = false;

    // Hands each stored name with its member pointer to `field`, so one list can serve any
    // visitor.
    template <typename F>
    static void DescribeFields(F& field) {
        field("IsFirstLaunch", &FTUEProgressionSaveData::IsFirstLaunch);
        field("IsFirstPlayTutorialComplete", &FTUEProgressionSaveData::IsFirstPlayTutorialComplete);
        field("IsStairsTutorialComplete", &FTUEProgressionSaveData::IsStairsTutorialComplete);
        field("IsTalentsTutorialComplete", &FTUEProgressionSaveData::IsTalentsTutorialComplete);
    }
};

template <>
struct eng::nrbf::ClassInfo<FTUEProgressionSaveData> {
    static constexpr std::string_view Name = "FTUEProgressionSaveData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
