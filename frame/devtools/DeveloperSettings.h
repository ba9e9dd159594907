#pragma once

#include <string>

// Build settings of the hidden developer tools, read from "developer_settings.json" in the content
// folder: the access code (four digits; none set means the prompt accepts nothing) and whether the tools
// can be reached at all. The environment variables WW_DEV_ACCESS_CODE and WW_DEV_TOOLS (1/0) override them.
class DeveloperSettings {
public:
    DeveloperSettings() = delete;

    static constexpr const char* FILE_NAME = "developer_settings.json";

    // The configured access code, or empty when none (or an unusable one) is set.
    static const std::string& AccessCode();
    // Whether the developer panel, QA console and level test panel can be reached in this build.
    static bool ToolsEnabled();
    // True when `code` is four decimal digits.
    static bool IsValidCode(const std::string& code);

    // Replaces the loaded values (tests and start-up).
    static void Set(std::string accessCode, bool toolsEnabled);
    // Reads the content file and the environment again.
    static void Reload();

private:
    static void EnsureLoaded();
    static inline bool _loaded = false;
    static inline std::string _accessCode;
    static inline bool _toolsEnabled = false;
};
