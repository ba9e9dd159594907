/*
 * Keeps how far the player has got in a single area, together with the experience record and the
 * abilities on offer there. GameSaveDataHelper compares NextLevelIndex with the area's level count
 * to decide whether the area is complete.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "engine/serial/nrbf/List.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/save/GameXP_SaveData.h"
#include "frame/save/SaveLibrary.h"

// The progress in one area.
class GameAreaSaveData {
public:
    int NextLevelIndex = 0;  // zero-based index of the area's next level to play
    // Created with the record, so a new area starts with an experience record instead of a null
    // pointer.
    std::shared_ptr<GameXP_SaveData> PlayerLevelXPData = std::make_shared<GameXP_SaveData>();
    eng::nrbf::List<std::shared_ptr<AbilityInPocketData>> AvailableAbilities;
    int WheelsWatched = 0;
    // Keeps areas that depend on this one unlocked even if NextLevelIndex later goes back below
    // the level count.
    bool WasEverComplete = false;

    template <typename F>
    static void DescribeFields(F& field) {
        field("NextLevelIndex", &GameAreaSaveData::NextLevelIndex);
        field("PlayerLevelXPData", &GameAreaSaveData::PlayerLevelXPData);
        field("AvailableAbilities", &GameAreaSaveData::AvailableAbilities);
        field("WheelsWatched", &GameAreaSaveData::WheelsWatched);
        field("WasEverComplete", &GameAreaSaveData::WasEverComplete);
    }
};

template <>
struct eng::nrbf::ClassInfo<GameAreaSaveData> {
    static constexpr std::string_view Name = "GameAreaSaveData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
