/*
 * Groups one ad unit identifier for each of three ad formats. DescribeFields ties them to keys of
 * the same names, so a changed key here no longer matches the configuration.
 */
#pragma once

#include <string>

namespace LunvioSpace {

/// Ad unit identifiers of the remote configuration.
struct LunvioAdsInternals {
    std::string banner_id = "";
    std::string interstitial_id = "";
    std::string rewarded_id = "";

    template <typename F>
    static void DescribeFields(F& field) {
        field("banner_id", &LunvioAdsInternals::banner_id);
        field("interstitial_id", &LunvioAdsInternals::interstitial_id);
        field("rewarded_id", &LunvioAdsInternals::rewarded_id);
    }
};

}  // namespace LunvioSpace
