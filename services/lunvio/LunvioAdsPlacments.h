#pragma once

#include <string>

namespace LunvioSpace {

/// One ad placement row of the remote configuration.
struct LunvioAdsPlacments {
    std::string placement = "";
    std::string status = "";
    std::string type = "";

    template <typename F>
    static void DescribeFields(F& field) {
        field("placement", &LunvioAdsPlacments::placement);
        field("status", &LunvioAdsPlacments::status);
        field("type", &LunvioAdsPlacments::type);
    }
};

}  // namespace LunvioSpace
