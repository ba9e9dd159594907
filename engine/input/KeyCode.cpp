/*
 * Translates a key name from an input script into a KeyCode, ignoring case, by trying single
 * characters, then function keys, then a table of names.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <map>

namespace eng {

KeyCode KeyFromName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.size() == 1 && ((lower[0] >= 'a' && lower[0] <= 'z') || (lower[0] >= '0' && lower[0] <= '9'))) {
        // Relies on letter and digit codes being equal to their ASCII values.
        return static_cast<KeyCode>(lower[0]);
    }
    if (lower.size() >= 2 && lower[0] == 'f') {
        // Text that is not a number gives 0 and falls through to the table. F1 to F12 must be
        // consecutive: "f12" becomes F1 + 11.
        const int n = std::atoi(lower.c_str() + 1);
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + n - 1);
    }
    static const std::map<std::string, KeyCode> NAMES = {
        {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},
        {"return", KeyCode::Return},
        {"enter", KeyCode::Return},
        {"escape", KeyCode::Escape},
        {"space", KeyCode::Space},
        {"delete", KeyCode::Delete},
        {"right", KeyCode::RightArrow},
        {"left", KeyCode::LeftArrow},
        {"down", KeyCode::DownArrow},
        {"up", KeyCode::UpArrow},
        {"leftshift", KeyCode::LeftShift},
        {"rightshift", KeyCode::RightShift},
        {"leftcontrol", KeyCode::LeftControl},
        {"rightcontrol", KeyCode::RightControl},
        {"leftalt", KeyCode::LeftAlt},
        {"rightalt", KeyCode::RightAlt},
    };
    auto it = NAMES.find(lower);
    return it == NAMES.end() ? KeyCode::None : it->second;
}

}  // namespace eng
