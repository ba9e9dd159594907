/*
 * Answers questions about the device from uname, the machine id file and the locale environment
 * variables. The identifier and the two language answers first check an override held in
 * file-level state, which wins for as long as it is set. The identifier is hashed once per
 * process, while the locale is read again on each call, and the language enum is looked up from
 * the locale's language code.
 */
#include "engine/sdk/DeviceInfo.h"

#include <sys/utsname.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>

namespace eng {

namespace {

// An empty optional means no override; an override holding an empty string still counts as set.
std::optional<std::string> g_idOverride;
std::optional<SystemLanguage> g_languageOverride;
std::optional<std::string> g_localeOverride;

// Mixes in one byte at a time by xor and multiply, wrapping at 64 bits. The seed changes the
// starting value, so one text can yield two different hashes.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t seed) {
    std::uint64_t hash = 1469598103934665603ull ^ seed;
    // Unsigned bytes keep values above 127 from being sign-extended into the upper bits of the
    // hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string LocaleName() {
    // The order is the precedence: LC_ALL beats LC_MESSAGES, which beats LANG. A variable that is
    // set but empty is passed over.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

std::string DeviceInfo::DeviceModel() {
    utsname info{};
    if (uname(&info) != 0) return "Desktop";
    return std::string("Desktop ") + info.machine;
}

std::string DeviceInfo::OperatingSystem() {
    utsname info{};
    if (uname(&info) != 0) return "Unknown";
    return std::string(info.sysname) + " " + info.release;
}

std::string DeviceInfo::DeviceUniqueIdentifier() {
    // Checked before the cached value, so setting or clearing an override works even after the
    // real identifier was computed.
    if (g_idOverride) return *g_idOverride;
    static const std::string id = [] {
        std::string machine;
        std::ifstream in("/etc/machine-id");
        std::getline(in, machine);
        if (machine.empty()) {
            // Without a readable machine id the source is random, so the identifier then holds
            // only until the process ends.
            std::random_device device;
            machine = std::to_string(device()) + ":" + std::to_string(device());
        }
        // Derived, so the machine id itself never leaves the device.
        char buffer[33];
        // Two 64-bit hashes of 16 zero-padded digits each make 32 characters, and the 33rd byte is
        // the terminator.
        std::snprintf(
            buffer, sizeof(buffer), "%016llx%016llx",
            static_cast<unsigned long long>(Fnv1a("wallwatch-device:" + machine, 0x9e3779b97f4a7c15ull)),
            static_cast<unsigned long long>(Fnv1a("wallwatch-device:" + machine, 0xc2b2ae3d27d4eb4full)));
        return std::string(buffer);
    }();
    return id;
}

std::string DeviceInfo::DefaultLocaleLanguage() {
    if (g_localeOverride) return *g_localeOverride;
    std::string locale = LocaleName();
    if (locale == "C" || locale == "POSIX") return "";
    // Cuts off territory, encoding and modifier: "pt_BR.UTF-8" gives "pt". With no separator the
    // whole string is kept, so "de" stays "de".
    auto cut = locale.find_first_of("_.@");
    return locale.substr(0, cut);
}

SystemLanguage DeviceInfo::Language() {
    if (g_languageOverride) return *g_languageOverride;
    // Several codes may share one language: "nb" and "no" are both Norwegian, and "sh", "hr" and
    // "sr" are all SerboCroatian.
    static const std::map<std::string, SystemLanguage> BY_CODE = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
        {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
        {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
        {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    std::string locale = LocaleName();
    // A missing or plain C locale counts as English, while a real locale outside the table gives
    // Unknown: "hi_IN" is cut to "hi", which has no entry.
    if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::English;
    auto it = BY_CODE.find(DefaultLocaleLanguage());
    return it == BY_CODE.end() ? SystemLanguage::Unknown : it->second;
}

void DeviceInfo::OverrideDeviceUniqueIdentifier(std::optional<std::string> id) {
    g_idOverride = std::move(id);
}
void DeviceInfo::OverrideLanguage(std::optional<SystemLanguage> language) {
    g_languageOverride = language;
}
void DeviceInfo::OverrideDefaultLocaleLanguage(std::optional<std::string> code) {
    g_localeOverride = std::move(code);
}

}  // namespace eng
