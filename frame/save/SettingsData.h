#pragma once

#include <string_view>

#include "engine/serial/nrbf/ClassInfo.h"
#include "frame/save/SaveLibrary.h"

namespace SaveLoadSystem {

// Root record of the settings save.
class SettingsData {
public:
    bool SoundEnabled = true;
    bool VibrationEnabled = true;
    bool AutoQualitySettings = true;
    int QualitySettings = 2;
};

}  // namespace SaveLoadSystem

template <>
struct eng::nrbf::ClassInfo<SaveLoadSystem::SettingsData> {
    static constexpr std::string_view Name = "SaveLoadSystem.SettingsData";
    static constexpr std::string_view Library = GAME_LIBRARY;
    template <typename V, typename Self>
    static void Members(V& visit, Self& record) {
        visit("SoundEnabled", record.SoundEnabled);
        visit("VibrationEnabled", record.VibrationEnabled);
        visit("AutoQualitySettings", record.AutoQualitySettings);
        visit("QualitySettings", record.QualitySettings);
    }
};
