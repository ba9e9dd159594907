/*
 * Holds the remote-configuration answer and lists its fields by key for a serializer, through
 * pointers to members. The defaults leave the three switches off and both texts empty until a
 * visitor writes to them.
 */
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

    template <typename F>
    static void DescribeFields(F& field) {
        field("version", &RemoteConfigResponse::version);
        field("debug", &RemoteConfigResponse::debug);
        field("mediation_debugger", &RemoteConfigResponse::mediation_debugger);
        field("gdpr", &RemoteConfigResponse::gdpr);
        field("url", &RemoteConfigResponse::url);
    }
};

}  // namespace LunvioSpace
