/*
 * Holds the player's settings as plain values in a file of their own, so a game save that cannot
 * be read leaves them untouched. With no pointers inside, a decoded record always passes the load
 * check.
 */
#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

namespace SaveLoadSystem {

// Root record of the settings save.
class SettingsData {
public:
    // These defaults apply when the settings file is absent or unreadable.
    bool SoundEnabled = true;
    bool VibrationEnabled = true;
    bool AutoQualitySettings = true;
    int QualitySettings = 2;

    template <typename F>
    static void DescribeFields(F& field) {
        field("SoundEnabled", &SettingsData::SoundEnabled);
        field("VibrationEnabled", &SettingsData::VibrationEnabled);
        field("AutoQualitySettings", &SettingsData::AutoQualitySettings);
        field("QualitySettings", &SettingsData::QualitySettings);
    }
};

}  // namespace SaveLoadSystem

template <>
struct eng::nrbf::ClassInfo<SaveLoadSystem::SettingsData> {
    static constexpr std::string_view Name = "SaveLoadSystem.SettingsData";
    static constexpr std::string_view Library = GAME_LIBRARY;
};
