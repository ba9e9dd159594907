#pragma once

#include <vector>

namespace LunvioSpace {

/// Ad timing of the remote configuration, in seconds.
struct LunvioAdsConfig {
    int after_start = 30;
    int between_interstitial = 35;
    std::vector<int> between_interstitial_array;
    int after_rewarded = 45;
    int after_first_start = 0;
    bool test_ads = false;

    template <class V>
    void VisitFields(V& v) {
        v("after_start", after_start);
        v("between_interstitial", between_interstitial);
        v("between_interstitial_array", between_interstitial_array);
        v("after_rewarded", after_rewarded);
        v("after_first_start", after_first_start);
        v("test_ads", test_ads);
    }
};

}  // namespace LunvioSpace
