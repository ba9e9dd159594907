#pragma once

#include <string>

namespace eng {

/// Opening addresses outside the game (the store's page). On the desktop the address is recorded and
/// logged rather than handed to a browser, so runs stay self-contained.
class ExternalUrl {
public:
    /// Opens `url`; only https addresses are accepted.
    static bool Open(const std::string& url);
};

}  // namespace eng
