/*
 * Holds ad delays whose initial values stand until a visitor passed to DescribeFields writes
 * others. The keys equal the member names, so renaming one side breaks the match with the
 * configuration.
 */
#pragma once

#include <vector>

namespace LunvioSpace {

/// Ad timing of the remote configuration, in seconds.
struct LunvioAdsConfig {
    int after_start = 30;
    int between_interstitial = 35;
    // Empty by default, so a reader must check its size before indexing.
    std::vector<int> between_interstitial_array;
    int after_rewarded = 45;
    // The one delay that starts at zero, which means no wait.
    int after_first_start = 0;
    bool test_ads = false;

    template <typename F>
    static void DescribeFields(F& field) {
        field("after_start", &LunvioAdsConfig::after_start);
        field("between_interstitial", &LunvioAdsConfig::between_interstitial);
        field("between_interstitial_array", &LunvioAdsConfig::between_interstitial_array);
        field("after_rewarded", &LunvioAdsConfig::after_rewarded);
        field("after_first_start", &LunvioAdsConfig::after_first_start);
        field("test_ads", &LunvioAdsConfig::test_ads);
    }
};

}  // namespace LunvioSpace
