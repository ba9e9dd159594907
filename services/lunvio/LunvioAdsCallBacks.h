#pragma once

#include <optional>
#include <string>

#include "engine/sdk/AdMediationTypes.h"

/// Reports the ad-mediation SDK's loads, failures, displays, rewards and revenues as SDK events.
class LunvioAdsCallBacks {
public:
    static std::optional<std::string> InterstitialPlacement;
    static std::optional<std::string> RewardedPlacement;

    /// Subscribes the ten handlers to the mediation callbacks (once; later calls do nothing).
    static void Init();
    /// The waterfall of a load as a plain event.
    static void SendWaterfallInfo(const std::string& eventName, const eng::AdMediationAdInfo& adInfo);
    /// The waterfall of a failed load as a plain event.
    static void SendWaterfallErrorInfo(const std::string& eventName, const eng::AdMediationErrorInfo& error);

    /// The context of a load event.
    static std::string LoadText(const eng::AdMediationAdInfo& adInfo);
    /// The context of a failed load.
    static std::string FailureText(const eng::AdMediationErrorInfo& error);
    /// The list of a waterfall's network responses.
    static std::string WaterfallText(const eng::AdMediationWaterfall& waterfall);
    /// revenue x 100 x 1000 in the general number format.
    static std::string RevenueCpm(double revenue);

    /// Unsubscribes the handlers (for tests).
    static void ResetForTests();
};
