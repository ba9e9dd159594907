/*
 * Loads the settings on first use: both getters call EnsureLoaded, which runs Reload while _loaded
 * is false. Reload collects the values and passes them to Set, which stores them.
 */
#include "frame/devtools/DeveloperSettings.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/serial/json/ContentLoader.h"
#include "frame/devtools/DeveloperSettingsData.h"

bool DeveloperSettings::IsValidCode(const std::string& code) {
    if (code.size() != 4) return false;
    for (char c : code)
        if (c < '0' || c > '9') return false;
    return true;
}

const std::string& DeveloperSettings::AccessCode() {
    EnsureLoaded();
    return _accessCode;
}

bool DeveloperSettings::ToolsEnabled() {
    EnsureLoaded();
    return _toolsEnabled;
}

void DeveloperSettings::Set(std::string accessCode, bool toolsEnabled) {
    // Counts as loaded from here on, so a later getter does not read the file over these values.
    _loaded = true;
    // "123" and "12a4" are both stored as an empty code.
    _accessCode = IsValidCode(accessCode) ? std::move(accessCode) : std::string();
    _toolsEnabled = toolsEnabled;
}

void DeveloperSettings::EnsureLoaded() {
    if (!_loaded) Reload();
}

void DeveloperSettings::Reload() {
    std::string code;
    bool enabled = false;
    if (eng::Application::Exists()) {
        // A build without the file has the tools off; a bad value is logged and keeps its default.
        const auto path = eng::Application::ContentPath() / FILE_NAME;
        if (std::filesystem::exists(path)) {
            const auto settings = eng::ContentLoader::Load<DeveloperSettingsData>(path);
            code = settings->AccessCode;
            enabled = settings->DeveloperToolsEnabled;
        }
    }
    // Read after the file so that the environment wins; for WW_DEV_TOOLS, a set value other than
    // "1" turns the tools off.
    if (const char* env = std::getenv("WW_DEV_ACCESS_CODE")) code = env;
    if (const char* env = std::getenv("WW_DEV_TOOLS")) enabled = std::string(env) == "1";
    // An empty code is a normal setting, so it brings no warning.
    if (!code.empty() && !IsValidCode(code)) {
        eng::Log::Warning("[###] Developer access code is not four digits; the prompt accepts nothing");
    }
    Set(code, enabled);
}
