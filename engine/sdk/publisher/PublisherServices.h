#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng::publisher {

/// A value of a publisher analytics event: whole number, 64-bit number, decimal or text.
using AnalyticsValue = std::variant<int, long long, double, std::string>;
/// The values of one publisher analytics event: stored key and value, in the order they were added.
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The publisher core's privacy service.
class IPrivacyManager {
public:
    virtual ~IPrivacyManager() = default;
    /// Shows the consent form; `onDismissed` (may be empty) runs when it closes.
    virtual void ShowPrivacyForm(std::function<void()> onDismissed) = 0;
    /// Whether the user's country has a privacy regime.
    virtual bool CountryHasPrivacy() = 0;
    /// Whether the user is a minor.
    virtual bool IsMinor() = 0;
};

/// The publisher core's cross-promotion service.
class ICrossPromoManager {
public:
    virtual ~ICrossPromoManager() = default;
    /// Shows a cross-promotion interstitial when one is available; `onClosed` (may be empty) runs when it
    /// closes.
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
};

/// The publisher core's advertisement service. Callbacks are invoked on the main thread, never inside
/// the call that requested the show.
class IAdvertisementBase {
public:
    virtual ~IAdvertisementBase() = default;
    /// Whether the ad mediation has finished initialising.
    virtual bool IsInitialized() = 0;
    /// Shows the banner; `onDone` (may be empty) runs once it is shown.
    virtual void ShowBanner(std::function<void()> onDone) = 0;
    /// Hides the banner; `onDone` (may be empty) runs once it is gone.
    virtual void HideBanner(std::function<void()> onDone = {}) = 0;
    /// Whether an interstitial can be shown now.
    virtual bool IsInterstitialAvailable() = 0;
    /// Shows an interstitial under `placement`; `onDone` receives the show's success.
    virtual void ShowInterstitial(const std::string& placement, std::function<void(bool)> onDone) = 0;
    /// Whether a rewarded video can be shown now.
    virtual bool IsRewardedVideoAvailable() = 0;
    /// Shows a rewarded video under `placement`; `onDone` receives true when it was watched to its reward.
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onDone) = 0;
    /// Opens the mediation test screen.
    virtual void ShowTestSuite() = 0;
};

class AnalyticsService;

/// One level record of the publisher analytics, kept for the rest of the process.
class CoreLevel {
public:
    CoreLevel(std::string levelNumber, std::string levelIdentifier, AnalyticsService* service)
        : LevelNumber(std::move(levelNumber)),
          LevelIdentifier(std::move(levelIdentifier)),
          _service(service) {}
    std::string LevelNumber;
    std::string LevelIdentifier;
    /// Reports the start of this level's progression.
    void ProgressionStart();
    /// Reports its completion.
    void ProgressionComplete();
    /// Reports its failure.
    void ProgressionFailed();

private:
    AnalyticsService* _service;
};

/// The publisher core's analytics service: custom events and level records. Records what it receives.
class AnalyticsService {
public:
    /// A custom event without values.
    void CustomEvent(const std::string& eventName);
    /// A custom event with the values of `values` (stored keys, in the order they were added).
    void CustomEvent(const std::string& eventName, const AnalyticsValues& values);
    /// A level progression step ("start", "complete", "fail") of `level`.
    void LevelProgression(const CoreLevel& level, const std::string& step);
    /// The level records made so far, in creation order.
    std::vector<std::unique_ptr<CoreLevel>> AnalyticsLevels;
};

/// Configuration constants of the publisher core.
struct VorlandCustomConstants {
    int InterstitialDelay = 0;
    /// The interstitial delay in effect.
    int GetInterstitialDelay() const { return InterstitialDelay; }
};

/// The publisher core's registry of its services, filled while the SDK initialises.
class VorlandInternal {
public:
    /// The registered services: the current application's, so a new application starts with none.
    struct Services {
        std::shared_ptr<IPrivacyManager> Privacy;
        std::shared_ptr<ICrossPromoManager> CrossPromo;
        std::shared_ptr<IAdvertisementBase> Advertisement;
        std::shared_ptr<AnalyticsService> Analytics;
        std::shared_ptr<VorlandCustomConstants> ConfigurationConstants;
    };
    /// The current application's services.
    static Services& Current();
    /// Registers the desktop stand-ins of every service not registered yet (see PublisherStandIns.h).
    static void RegisterStandIns();
    /// Drops every service (tests).
    static void Reset();
};

}  // namespace eng::publisher
