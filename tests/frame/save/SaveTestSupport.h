#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/LogCapture.h"
#include "engine/io/Preferences.h"
#include "frame/save/ISaveLoadSystem.h"
#include "support/TempFolder.h"

namespace save_test {

// A fresh data folder with its own preferences file, removed afterwards.
class TempDataFolder {
public:
    TempDataFolder() { eng::Preferences::Open(Path / eng::Preferences::FILE_NAME); }

    std::filesystem::path File(const std::string& name) const { return Path / name; }

private:
    TempFolder _folder;

public:
    std::filesystem::path Path = _folder.Path();
};

// Number of captured lines of `type` that contain `text`.
inline int CountLines(const eng::LogCapture& log, eng::LogType type, std::string_view text) {
    auto lines = log.Messages(type);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

// Any message of any type containing `text`.
inline int CountAny(const eng::LogCapture& log, std::string_view text) {
    int count = 0;
    for (const auto& entry : log.Entries()) {
        count += entry.Message.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

// A store in memory that counts the game saves asked of it.
class CountingSaveLoadSystem : public SaveLoadSystem::ISaveLoadSystem {
public:
    std::shared_ptr<SaveLoadSystem::SaveData> Data() const override { return _data; }
    std::shared_ptr<SaveLoadSystem::SettingsData> SettingsData() const override { return _settings; }
    void Initialize() override {}
    void SaveGame() override { ++GameSaves; }
    void SaveSettings() override {}
    std::int32_t GetSessionNumber() override { return 1; }

    int GameSaves = 0;

private:
    std::shared_ptr<SaveLoadSystem::SaveData> _data = std::make_shared<SaveLoadSystem::SaveData>();
    std::shared_ptr<SaveLoadSystem::SettingsData> _settings =
        std::make_shared<SaveLoadSystem::SettingsData>();
};

}  // namespace save_test
