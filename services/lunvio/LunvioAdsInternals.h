#pragma once

#include <string>

namespace LunvioSpace {

/// Ad unit identifiers of the remote configuration.
struct LunvioAdsInternals {
    std::string banner_id = "";
    std::string interstitial_id = "";
    std::string rewarded_id = "";

    template <class V>
    void VisitFields(V& v) {
        v("banner_id", banner_id);
        v("interstitial_id", interstitial_id);
        v("rewarded_id", rewarded_id);
    }
};

}  // namespace LunvioSpace
