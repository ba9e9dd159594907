#pragma once

#include <cstdint>
#include <memory>

#include "frame/save/SaveData.h"
#include "frame/save/SettingsData.h"

namespace SaveLoadSystem {

// The save store: the two loaded record graphs and whole-file saves.
class ISaveLoadSystem {
public:
    virtual ~ISaveLoadSystem() = default;

    // The loaded game save; the same object for the whole run after Initialize.
    virtual std::shared_ptr<SaveLoadSystem::SaveData> Data() const = 0;
    // The loaded settings save; the same object for the whole run after Initialize.
    virtual std::shared_ptr<SaveLoadSystem::SettingsData> SettingsData() const = 0;
    // Counts the launch, clears the files on the first one, loads both files.
    virtual void Initialize() = 0;
    // Writes the whole game save; file and encoding errors reach the caller.
    virtual void SaveGame() = 0;
    // Writes the whole settings save; file and encoding errors reach the caller.
    virtual void SaveSettings() = 0;
    // The launch counter (0 before the first launch).
    virtual std::int32_t GetSessionNumber() = 0;
};

}  // namespace SaveLoadSystem
