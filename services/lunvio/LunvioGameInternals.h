#pragma once

namespace LunvioSpace {

/// Feature switches of the remote configuration.
struct LunvioGameInternals {
    bool gdpr_enabled = false;
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;
    bool cloud_analytics_ad_events_enabled = true;

    template <class V>
    void VisitFields(V& v) {
        v("gdpr_enabled", gdpr_enabled);
        v("offline_time_enabled", offline_time_enabled);
        v("banner_enabled", banner_enabled);
        v("interstitial_enabled", interstitial_enabled);
        v("rewarded_enabled", rewarded_enabled);
        v("notification_enabled", notification_enabled);
        v("cloud_analytics_ad_events_enabled", cloud_analytics_ad_events_enabled);
    }
};

}  // namespace LunvioSpace
