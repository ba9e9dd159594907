#pragma once

#include <string>

/// The game's own part of the studio's remote configuration.
struct RemoteGameConfig {
    std::string GameVersionKey = "Version-0";

    template <typename F>
    static void DescribeFields(F& field) {
        field("GameVersionKey", &RemoteGameConfig::GameVersionKey);
    }
};
