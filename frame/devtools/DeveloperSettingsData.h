#pragma once

#include <string>

// The content file of the developer tools' build settings ("developer_settings.json").
struct DeveloperSettingsData {
    std::string AccessCode;
    bool DeveloperToolsEnabled = false;

    template <typename F>
    static void DescribeFields(F& field) {
        field("AccessCode", &DeveloperSettingsData::AccessCode);
        field("DeveloperToolsEnabled", &DeveloperSettingsData::DeveloperToolsEnabled);
    }
};
