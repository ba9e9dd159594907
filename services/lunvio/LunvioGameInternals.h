/*
 * Holds on/off switches whose initial values stand until a DescribeFields visitor writes others.
 * The first two start off and the other five on, so ads and notifications count as enabled without
 * a configuration.
 */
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

    // A visitor sees just the members listed here, so a new switch without a line of its own would
    // keep its initial value.
    template <typename F>
    static void DescribeFields(F& field) {
        field("gdpr_enabled", &LunvioGameInternals::gdpr_enabled);
        field("offline_time_enabled", &LunvioGameInternals::offline_time_enabled);
        field("banner_enabled", &LunvioGameInternals::banner_enabled);
        field("interstitial_enabled", &LunvioGameInternals::interstitial_enabled);
        field("rewarded_enabled", &LunvioGameInternals::rewarded_enabled);
        field("notification_enabled", &LunvioGameInternals::notification_enabled);
        field("cloud_analytics_ad_events_enabled", &LunvioGameInternals::cloud_analytics_ad_events_enabled);
    }
};

}  // namespace LunvioSpace
