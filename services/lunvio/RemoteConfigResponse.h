#pragma once

#include <string>

namespace LunvioSpace {

/// The answer of the remote-configuration index request.
struct RemoteConfigResponse {
    std::string version = "";
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string url = "";

    template <class V>
    void VisitFields(V& v) {
        v("version", version);
        v("debug", debug);
        v("mediation_debugger", mediation_debugger);
        v("gdpr", gdpr);
        v("url", url);
    }
};

}  // namespace LunvioSpace
