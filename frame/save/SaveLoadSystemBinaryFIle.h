#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "frame/save/ISaveLoadSystem.h"

namespace SaveLoadSystem {

// The save store on two binary files in the persistent-data folder.
class SaveLoadSystemBinaryFIle : public ISaveLoadSystem {
public:
    static constexpr const char* GameSaveFileName = "GameSave.dat";
    static constexpr const char* SettingsSaveFileName = "SettingsSave.dat";
    static constexpr const char* BackupSaveFileName = "BackupSave.dat";
    static constexpr const char* SessionNumberKey = "SessionNumber";
    /// Largest save file read (a rich save is a few kilobytes); a larger one is unreadable.
    static constexpr std::uintmax_t MaxSaveFileBytes = 1024 * 1024;
    /// Added to a save file's name for the copy a first-launch clean-up keeps.
    static constexpr const char* FirstLaunchBackupSuffix = ".first-launch.bak";

    // Uses the application's persistent-data folder, or `folder` when one is given (tests).
    explicit SaveLoadSystemBinaryFIle(std::filesystem::path folder = {});

    std::shared_ptr<SaveLoadSystem::SaveData> Data() const override { return _data; }
    std::shared_ptr<SaveLoadSystem::SettingsData> SettingsData() const override { return _settingsData; }
    void Initialize() override;
    void SaveGame() override;
    void SaveSettings() override;
    std::int32_t GetSessionNumber() override;

private:
    void SetSessionNumber();
    void CheckOldFiles();
    void Load();
    template <typename T>
    std::shared_ptr<T> LoadFile(const std::string& fileName);
    template <typename T>
    void SaveFile(const std::string& fileName, const std::shared_ptr<T>& data);
    void BackupBadSave();
    void DeleteFile(const std::string& fileName);
    std::string PathOf(const std::string& fileName) const { return _saveFolderPath + fileName; }

    std::filesystem::path _folder;
    std::string _saveFolderPath;
    std::shared_ptr<SaveLoadSystem::SaveData> _data;
    std::shared_ptr<SaveLoadSystem::SettingsData> _settingsData;
};

}  // namespace SaveLoadSystem
