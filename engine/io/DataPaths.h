#pragma once

#include <filesystem>
#include <string>

namespace eng {

/// Where the game keeps its data and finds its content.
class DataPaths {
public:
    /// Folder name of the game's data.
    static constexpr const char* GAME_FOLDER = "wallwatch";
    /// $XDG_DATA_HOME/wallwatch/, else ~/.local/share/wallwatch/, else ./wallwatch-data/.
    static std::filesystem::path DefaultPersistentDataPath();
    /// content/ beside the executable (or one level up), else the source tree's content/.
    static std::filesystem::path FindContentPath();
    /// The running executable's path (empty when unknown).
    static std::filesystem::path ExecutablePath();
};

}  // namespace eng
