#pragma once

#include <string>

namespace LunvioSpace {

/// One ad placement row of the remote configuration.
struct LunvioAdsPlacments {
    std::string placement = "";
    std::string status = "";
    std::string type = "";

    template <class V>
    void VisitFields(V& v) {
        v("placement", placement);
        v("status", status);
        v("type", type);
    }
};

}  // namespace LunvioSpace
