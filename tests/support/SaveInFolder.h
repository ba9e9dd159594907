#pragma once

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/LaunchOptions.h"
#include "frame/save/SaveData.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/save/TalentsXP_SaveDatar.h"

namespace testsupport {

// The save in `data` as the game reads it, opened by an application of its own on that folder: what a
// scripted run of the game left behind.
struct SaveInFolder {
    eng::Application App;
    SaveLoadSystem::SaveLoadSystemBinaryFIle Store;

    explicit SaveInFolder(const std::filesystem::path& data) : App(Options(data)), Store(data) {
        Store.Initialize();
    }
    static eng::LaunchOptions Options(const std::filesystem::path& data) {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.TemporaryDataDir = false;
        options.DataDir = data.string();
        return options;
    }
    SaveLoadSystem::SaveData& Data() { return *Store.Data(); }
};

// How many talents of the rank the save holds bought.
inline int TalentsBought(SaveLoadSystem::SaveData& data, int rank) {
    for (const auto& record : data.TalentsXP_SaveData->TalentsSaveDataCollection)
        if (record && record->TalentLevelIndex == rank) return record->AmountOfTalentsPurchased;
    return 0;
}

}  // namespace testsupport
