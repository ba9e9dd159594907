/*
 * Keeps one JSON object in memory as the store behind static getters and setters. Open fills it
 * from a file, the setters and deletions change it and mark it dirty, and Save writes it back only
 * when it is dirty. All calls share the single state returned by P, which has no locking, so calls
 * from several threads need their own ordering. Values set before Open are dropped by it.
 */
#include "engine/io/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/File.h"

namespace eng {

namespace {

struct PreferencesState {
    std::filesystem::path File;
    nlohmann::json Values = nlohmann::json::object();
    bool Dirty = false;
    bool OpenedUnreadable = false;
};

// Built on the first call, so preferences can be used during static initialisation of other files.
PreferencesState& P() {
    static PreferencesState state;
    return state;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
    PreferencesState& p = P();
    p.File = file;
    // Reset before the existence check, so a missing file does not leave the values of the one
    // opened earlier.
    p.Values = nlohmann::json::object();
    p.Dirty = false;
    p.OpenedUnreadable = false;
    if (!File::Exists(file)) return;
    try {
        nlohmann::json parsed = nlohmann::json::parse(File::ReadAllText(file));
        // Valid JSON such as a list or a number is refused too, because the getters look values up
        // by key. The throw lands in the handler below, like a parse error.
        if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
        p.Values = std::move(parsed);
    } catch (const std::exception& e) {
        // Kept aside for a look, and never written over: the next save starts a fresh file.
        std::filesystem::path aside = file;
        aside += ".unreadable";
        std::string kept = "moved to " + aside.string();
        try {
            File::Move(file, aside);
        } catch (const std::exception& moveError) {
            // A failed move only changes the log message; Open still finishes with empty
            // preferences and does not throw.
            kept = std::string("could not be moved aside: ") + moveError.what();
        }
        Log::Error("Preferences file " + file.string() + " is unreadable (" + e.what() + "); " + kept +
                   "; starting empty");
        p.Values = nlohmann::json::object();
        p.OpenedUnreadable = true;
    }
}

bool Preferences::OpenedUnreadable() {
    return P().OpenedUnreadable;
}

const std::filesystem::path& Preferences::FilePath() {
    return P().File;
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    auto& v = P().Values;
    auto it = v.find(key);
    // The type is checked first because get would throw on a string, and would quietly cut a
    // fraction off a float.
    if (it == v.end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

void Preferences::SetInt(const std::string& key, int value) {
    P().Values[key] = value;
    P().Dirty = true;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    auto& v = P().Values;
    auto it = v.find(key);
    // Only numbers stored with a fraction part count: 2.0 in the file is read, while a
    // hand-written 2 is an integer and gives the default.
    if (it == v.end() || !it->is_number_float()) return defaultValue;
    return it->get<float>();
}

void Preferences::SetFloat(const std::string& key, float value) {
    // Every float fits a double exactly, so GetFloat returns the same value after a save and a
    // load.
    P().Values[key] = static_cast<double>(value);
    P().Dirty = true;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    auto& v = P().Values;
    auto it = v.find(key);
    if (it == v.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    P().Values[key] = value;
    P().Dirty = true;
}

bool Preferences::HasKey(const std::string& key) {
    return P().Values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    // Erasing an absent key returns 0 and leaves the state unmarked, so it causes no needless
    // write.
    if (P().Values.erase(key) > 0) P().Dirty = true;
}

void Preferences::DeleteAll() {
    P().Values = nlohmann::json::object();
    P().Dirty = true;
}

bool Preferences::Save() {
    PreferencesState& p = P();
    // Nothing to write counts as success, and so does having no file yet; in that case the changes
    // stay in memory and remain dirty.
    if (!p.Dirty || p.File.empty()) return true;
    try {
        // dump throws on a string that is not valid UTF-8, so such a value ends in the handler
        // below before the file is touched.
        File::WriteAtomic(p.File, p.Values.dump(2));
        // Cleared only after the write succeeded, so a failed save is tried again by the next
        // call.
        p.Dirty = false;
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Cannot save the preferences: ") + e.what());
        return false;
    }
}

}  // namespace eng
