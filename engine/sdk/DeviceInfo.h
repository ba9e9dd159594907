#pragma once

#include <optional>
#include <string>

#include "engine/sdk/SystemLanguage.h"

namespace eng {

/// What the platform tells about the device. On the desktop: the machine and kernel from uname,
/// an identifier derived from the machine id (never the machine id itself), and the language of
/// the locale environment (LC_ALL, LC_MESSAGES, LANG). Tests may override each answer.
class DeviceInfo {
public:
    /// The device model text, e.g. "Desktop x86_64".
    static std::string DeviceModel();
    /// The operating-system description, e.g. "Linux 6.1.0-13-amd64".
    static std::string OperatingSystem();
    /// A stable identifier of this device (32 hexadecimal digits).
    static std::string DeviceUniqueIdentifier();
    /// The system language (Unknown when the locale names none the engine numbers).
    static SystemLanguage Language();
    /// The platform's default-locale language code, e.g. "hi" ("" when none is set).
    static std::string DefaultLocaleLanguage();

    /// Test overrides (nullopt restores the platform's answer).
    static void OverrideDeviceUniqueIdentifier(std::optional<std::string> id);
    static void OverrideLanguage(std::optional<SystemLanguage> language);
    static void OverrideDefaultLocaleLanguage(std::optional<std::string> code);
};

}  // namespace eng
