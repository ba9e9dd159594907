#include "frame/save/SaveLoadSystemBinaryFIle.h"

#include <exception>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Preferences.h"
#include "engine/serial/nrbf/NrbfCodec.h"

namespace SaveLoadSystem {

namespace {

// The game dereferences these records without checks; a file that leaves one out is not a save
// the game can run on.
bool IsComplete(const SaveLoadSystem::SaveData& data) {
    if (!data.Resources || !data.Progress || !data.OrvelleSaveData || !data.TalentsXP_SaveData ||
        !data.PlayerHeroSaveData || !data.FtueProgressionSaveData) {
        return false;
    }
    for (const auto& area : data.OrvelleSaveData->GameAreaSaveData) {
        if (!area || !area->AreaSaveData || !area->AreaSaveData->PlayerLevelXPData) {
            return false;
        }
        for (const auto& ability : area->AreaSaveData->AvailableAbilities) {
            if (!ability) {
                return false;
            }
        }
    }
    for (const auto& talent : data.TalentsXP_SaveData->TalentsSaveDataCollection) {
        if (!talent) {
            return false;
        }
    }
    return true;
}

bool IsComplete(const SaveLoadSystem::SettingsData&) {
    return true;
}

}  // namespace

SaveLoadSystemBinaryFIle::SaveLoadSystemBinaryFIle(std::filesystem::path folder)
    : _folder(std::move(folder)) {}

void SaveLoadSystemBinaryFIle::Initialize() {
    std::string folder = (_folder.empty() ? eng::Application::PersistentDataPath() : _folder).string();
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    _saveFolderPath = folder + "/";
    SetSessionNumber();
    CheckOldFiles();
    Load();
}

std::int32_t SaveLoadSystemBinaryFIle::GetSessionNumber() {
    return eng::Preferences::GetInt(SessionNumberKey, 0);
}

void SaveLoadSystemBinaryFIle::SetSessionNumber() {
    int session = GetSessionNumber() + 1;
    eng::Preferences::SetInt(SessionNumberKey, session);
    // Kept at once: a first run that dies before the preferences reach the disk would otherwise
    // make the next run count as the first one and delete the saves.
    eng::Preferences::Save();
    eng::Log::Info("Session " + std::to_string(session) + " saved");
}

void SaveLoadSystemBinaryFIle::CheckOldFiles() {
    if (GetSessionNumber() > 1) {
        return;
    }
    if (eng::Preferences::OpenedUnreadable()) {
        // The session count was lost with the preferences: this need not be a first launch.
        eng::Log::Warning(
            "The preferences were unreadable, so the session count is unknown; the save files are kept");
        return;
    }
    for (const char* name : {GameSaveFileName, SettingsSaveFileName, BackupSaveFileName}) {
        // Files a first launch finds (an earlier install's) are kept aside before they go.
        std::string path = PathOf(name);
        if (eng::File::Exists(path)) {
            try {
                eng::File::Copy(path, path + FirstLaunchBackupSuffix);
            } catch (const std::exception& error) {
                eng::Log::Error(std::string(error.what()) + "; the file is kept");
                continue;
            }
        }
        DeleteFile(name);
    }
}

void SaveLoadSystemBinaryFIle::Load() {
    _data = LoadFile<SaveLoadSystem::SaveData>(GameSaveFileName);
    if (!_data) {
        BackupBadSave();
        _data = std::make_shared<SaveLoadSystem::SaveData>();
    }
    _settingsData = LoadFile<SaveLoadSystem::SettingsData>(SettingsSaveFileName);
    if (!_settingsData) {
        _settingsData = std::make_shared<SaveLoadSystem::SettingsData>();
    }
}

template <typename T>
std::shared_ptr<T> SaveLoadSystemBinaryFIle::LoadFile(const std::string& fileName) {
    std::string path = PathOf(fileName);
    if (!eng::File::Exists(path)) {
        return nullptr;
    }
    // A file that cannot be opened, cannot be decoded, or holds another record is unreadable; so
    // is one larger than any save, which would cost many times its size to decode.
    try {
        if (std::filesystem::file_size(path) > MaxSaveFileBytes) {
            eng::Log::Error("Cannot deserialize " + path + ": larger than " +
                            std::to_string(MaxSaveFileBytes) + " bytes");
            return nullptr;
        }
        std::vector<std::uint8_t> bytes = eng::File::ReadAllBytes(path);
        std::shared_ptr<T> root = eng::nrbf::NrbfCodec::Decode<T>(bytes);
        if (root && IsComplete(*root)) {
            return root;
        }
    } catch (const std::exception&) {
    }
    eng::Log::Error("Cannot deserialize " + path);
    return nullptr;
}

template <typename T>
void SaveLoadSystemBinaryFIle::SaveFile(const std::string& fileName, const std::shared_ptr<T>& data) {
    std::vector<std::uint8_t> bytes = eng::nrbf::NrbfCodec::Encode(data);
    // Temporary file, flush, rename: a crash or a full disk mid-write leaves the previous save.
    eng::File::WriteAtomic(PathOf(fileName),
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void SaveLoadSystemBinaryFIle::SaveGame() {
    SaveFile(GameSaveFileName, _data);
}

void SaveLoadSystemBinaryFIle::SaveSettings() {
    SaveFile(SettingsSaveFileName, _settingsData);
}

void SaveLoadSystemBinaryFIle::BackupBadSave() {
    std::string path = PathOf(GameSaveFileName);
    if (!eng::File::Exists(path)) {
        return;
    }
    try {
        eng::File::Move(path, PathOf(BackupSaveFileName));
    } catch (const std::exception& error) {
        // Start-up goes on with new records; the next save replaces the bad file.
        eng::Log::Error(error.what());
    }
}

void SaveLoadSystemBinaryFIle::DeleteFile(const std::string& fileName) {
    try {
        eng::File::Delete(PathOf(fileName));
    } catch (const std::exception& error) {
        eng::Log::Error(error.what());
    }
}

}  // namespace SaveLoadSystem
