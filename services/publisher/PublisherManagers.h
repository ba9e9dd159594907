#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "services/publisher/Data.h"
#include "services/publisher/Level.h"

namespace Vorland::SabelSDK {

// Consent form and privacy regime.
class PrivacyManager : public eng::Component {
public:
    void ShowPrivacyForm(std::function<void()> onDismissed);
    // The country has a privacy regime and the user is not a minor.
    bool CountryHasPolicy();
};

// Cross-promotion interstitials.
class CrossPromoManager : public eng::Component {
public:
    void ShowInterstitial(std::function<void()> onInterstitialClosed);
};

// Banner, interstitials, rewarded videos, test suite and interstitial delay.
class AdvertisementManager : public eng::Component {
public:
    // The banner goes up once ads are ready, unless HideBanner came first.
    void ShowBanner(std::function<void()> onDone);
    void HideBanner();
    bool IsInterstitialAvailable();
    void ShowInterstitial(const std::string& placementName, std::function<void(bool)> onDone);
    bool IsRewardedVideoAvailable();
    void ShowRewardedVideo(const std::string& placementName, std::function<void(bool)> rewardedFinished);
    void ShowTestSuite();
    void SetInterstitialDelay(int delay);

    bool BannerWanted() const { return _bannerWanted; }

private:
    bool _bannerWanted = false;
};

// Custom events and level records.
class AnalyticsManager : public eng::Component {
public:
    void CustomEvent(const std::string& eventName);
    void CustomEvent(const std::string& eventName, const Analytics::Data& eventValues);
    // The same record for the same number.
    ILevel& GetLevel(int levelNumber);

private:
    std::map<eng::publisher::CoreLevel*, std::unique_ptr<Level>> _levels;
};

}  // namespace Vorland::SabelSDK
