/*
 * Gathers the sections of the game save under one root, which the save store encodes and decodes
 * whole. Sections are shared pointers, so a controller given one edits the same object that
 * SaveGame later writes.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/OrvelleSaveData.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "frame/save/ProgressData.h"
#include "frame/save/ResourcesData.h"
#include "frame/save/SaveLibrary.h"
#include "frame/save/TalentsXP_SaveDatar.h"

namespace SaveLoadSystem {

// Root record of the game save; a new one has every section with its defaults.
class SaveData {
public:
    // Loading rejects a file in which one of these six pointers is null, and the store then starts
    // from a new root, so a section added here needs a decision about older files.
    std::shared_ptr<ResourcesData> Resources = std::make_shared<ResourcesData>();
    std::shared_ptr<ProgressData> Progress = std::make_shared<ProgressData>();
    // The leading colons name the global class, since the member hides it inside this scope.
    std::shared_ptr<::OrvelleSaveData> OrvelleSaveData = std::make_shared<::OrvelleSaveData>();
    std::shared_ptr<TalentsXP_SaveDatar> TalentsXP_SaveData = std::make_shared<TalentsXP_SaveDatar>();
    std::shared_ptr<::PlayerHeroSaveData> PlayerHeroSaveData = std::make_shared<::PlayerHeroSaveData>();
    std::shared_ptr<FTUEProgressionSaveData> FtueProgressionSaveData =
        std::make_shared<FTUEProgressionSaveData>();

    template <typename F>
    static void DescribeFields(F& field) {
        field("Resources", &SaveData::Resources);
        field("Progress", &SaveData::Progress);
        field("OrvelleSaveData", &SaveData::OrvelleSaveData);
        // The field name lacks the final r that the class name has; both spellings are stored.
        field("TalentsXP_SaveData", &SaveData::TalentsXP_SaveData);
        field("PlayerHeroSaveData", &SaveData::PlayerHeroSaveData);
        field("FtueProgressionSaveData", &SaveData::FtueProgressionSaveData);
    }
};

}  // namespace SaveLoadSystem

template <>
struct eng::nrbf::ClassInfo<SaveLoadSystem::SaveData> {
    static constexpr std::string_view Name = "SaveLoadSystem.SaveData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
