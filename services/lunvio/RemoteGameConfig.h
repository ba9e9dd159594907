#pragma once

#include <string>

/// The game's own part of the studio's remote configuration.
struct RemoteGameConfig {
    std::string GameVersionKey = "Version-0";

    template <class V>
    void VisitFields(V& v) {
        v("GameVersionKey", GameVersionKey);
    }
};
