#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// Why one network of a waterfall failed to fill.
struct AdMediationNetworkError {
    int Code = 0;
    std::string CodeName;  ///< the mediation SDK's name of the code, e.g. "NoFill"
    std::string Message;
};

/// One network's answer within a waterfall.
struct AdMediationNetworkResponse {
    std::string NetworkName;
    std::string LoadState;  ///< the mediation SDK's name of the load state, e.g. "AdLoaded"
    std::int64_t LatencyMillis = 0;
    std::optional<AdMediationNetworkError> Error;
};

/// The networks asked for one ad load, in order.
struct AdMediationWaterfall {
    std::string Name;
    std::int64_t LatencyMillis = 0;
    std::vector<AdMediationNetworkResponse> NetworkResponses;
};

/// What the mediation SDK tells about a loaded or shown ad.
struct AdMediationAdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    std::string Placement;
    double Revenue = 0;  ///< in the currency unit, per impression
    AdMediationWaterfall WaterfallInfo;
};

/// What the mediation SDK tells about a failed load.
struct AdMediationErrorInfo {
    int Code = 0;
    std::string Message;
    AdMediationWaterfall WaterfallInfo;

    /// The failure's text form: "Code: <code>, Message: <message>".
    std::string ToString() const { return "Code: " + std::to_string(Code) + ", Message: " + Message; }
};

}  // namespace eng
