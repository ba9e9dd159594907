#pragma once

#include <filesystem>
#include <string>

namespace eng {

/// Key-value preferences kept in one JSON file ("preferences.json" in the persistent-data folder).
/// Changes live in memory until Save (the Application also saves at quit). A value read with the wrong
/// type gives the default. A corrupt or unreadable file is logged and the preferences start empty.
class Preferences {
public:
    /// File name inside the persistent-data folder.
    static constexpr const char* FILE_NAME = "preferences.json";

    /// Loads the preferences of `file` (missing: empty), replacing what is in memory.
    static void Open(const std::filesystem::path& file);
    /// The file in use (empty before Open).
    static const std::filesystem::path& FilePath();
    /// True when the last Open found a file it could not read (moved aside as FILE + ".unreadable"):
    /// the values it held, counters included, are lost for this run.
    static bool OpenedUnreadable();

    /// The integer under `key`, or `defaultValue`.
    static int GetInt(const std::string& key, int defaultValue = 0);
    /// Stores an integer.
    static void SetInt(const std::string& key, int value);
    /// The float under `key`, or `defaultValue`.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    /// Stores a float.
    static void SetFloat(const std::string& key, float value);
    /// The string under `key`, or `defaultValue`.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// Stores a string.
    static void SetString(const std::string& key, const std::string& value);
    /// True when `key` holds a value.
    static bool HasKey(const std::string& key);
    /// Removes `key`.
    static void DeleteKey(const std::string& key);
    /// Removes every key.
    static void DeleteAll();
    /// Writes the file atomically when something changed since the last load or save; returns false
    /// (and logs) when it cannot be written.
    static bool Save();
};

}  // namespace eng
