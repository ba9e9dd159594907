#pragma once

#include <cstdint>
#include <memory>

#include "frame/save/ISaveLoadSystem.h"
#include "frame/save/SaveData.h"

// A save store that keeps a fresh save in memory and counts the file writes it was asked for.
class InMemorySaveStore : public SaveLoadSystem::ISaveLoadSystem {
public:
    std::shared_ptr<SaveLoadSystem::SaveData> Data() const override { return _data; }
    std::shared_ptr<SaveLoadSystem::SettingsData> SettingsData() const override { return nullptr; }
    void Initialize() override {}
    void SaveGame() override { ++Saves; }
    void SaveSettings() override {}
    std::int32_t GetSessionNumber() override { return 1; }
    int Saves = 0;

private:
    std::shared_ptr<SaveLoadSystem::SaveData> _data = std::make_shared<SaveLoadSystem::SaveData>();
};
