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
    std::string game_analytics_secret_key = "";
    std::string ad_network_app_id = "";
    std::string attribution_app_token = "";
    std::string attribution_level_end_token = "";
    int attribution_level_end_count = -1;
    int cloud_analytics_level_end_count = -1;
    std::vector<std::string> attribution_tokens;
    int notification_level_show = 0;

    template <class V>
    void VisitFields(V& v) {
        v("social_app_id", social_app_id);
        v("social_app_name", social_app_name);
        v("social_client_token", social_client_token);
        v("game_analytics_key", game_analytics_key);
        v("game_analytics_secret_key", game_analytics_secret_key);
        v("ad_network_app_id", ad_network_app_id);
        v("attribution_app_token", attribution_app_token);
        v("attribution_level_end_token", attribution_level_end_token);
        v("attribution_level_end_count", attribution_level_end_count);
        v("cloud_analytics_level_end_count", cloud_analytics_level_end_count);
        v("attribution_tokens", attribution_tokens);
        v("notification_level_show", notification_level_show);
    }
};

}  // namespace LunvioSpace
