/*
 * A plain holder of identifiers, tokens and level counts with no logic. DescribeFields is the
 * single list that ties keys to members, and each key equals its member's name.
 */
#pragma once

#include <string>
#include <vector>

namespace LunvioSpace {

/// Identifiers of outside services held for the SDK's other clients; nothing in the game reads them.
struct LunvioGameSettings {
    std::string social_app_id = "";
    std::string social_app_name = "";
    std::string social_client_token = "";
    std::string game_analytics_key = "";
    // Listed in DescribeFields like the other members, so a serialized copy of this struct
    // contains it.
    std::string game_analytics_secret_key = "";
    std::string ad_network_app_id = "";
    std::string attribution_app_token = "";
    std::string attribution_level_end_token = "";
    // This and the next count start at -1, a value no real count can have, so an unset count can
    // be told from a configured 0.
    int attribution_level_end_count = -1;
    int cloud_analytics_level_end_count = -1;
    // A list of no fixed length that starts empty; a reader must check its size before indexing.
    std::vector<std::string> attribution_tokens;
    int notification_level_show = 0;

    // A member left out here is skipped by readers and writers alike, and both must go on using
    // the same keys or stored data stops matching.
    template <typename F>
    static void DescribeFields(F& field) {
        field("social_app_id", &LunvioGameSettings::social_app_id);
        field("social_app_name", &LunvioGameSettings::social_app_name);
        field("social_client_token", &LunvioGameSettings::social_client_token);
        field("game_analytics_key", &LunvioGameSettings::game_analytics_key);
        field("game_analytics_secret_key", &LunvioGameSettings::game_analytics_secret_key);
        field("ad_network_app_id", &LunvioGameSettings::ad_network_app_id);
        field("attribution_app_token", &LunvioGameSettings::attribution_app_token);
        field("attribution_level_end_token", &LunvioGameSettings::attribution_level_end_token);
        field("attribution_level_end_count", &LunvioGameSettings::attribution_level_end_count);
        field("cloud_analytics_level_end_count", &LunvioGameSettings::cloud_analytics_level_end_count);
        field("attribution_tokens", &LunvioGameSettings::attribution_tokens);
        field("notification_level_show", &LunvioGameSettings::notification_level_show);
    }
};

}  // namespace LunvioSpace
