/*
 * Gives the game component methods for privacy, cross-promotion, advertising and analytics, and
 * forwards them to services in the SDK's registry. The services are looked up at each call, since
 * they may be registered later than these components exist. When one is absent, completion
 * callbacks run at once or report false, availability queries answer false, and analytics goes to
 * a detached service. ShowBanner differs: it waits frame by frame until ads are ready.
 */
#include "services/publisher/PublisherManagers.h"

#include <memory>
#include <string>

#include "engine/async/RoutineWaits.h"
#include "engine/core/Log.h"
#include "engine/sdk/publisher/PublisherServices.h"

namespace Vorland::SabelSDK {

using eng::publisher::VorlandInternal;

namespace {

// The result is a usable name in either case: an empty placement in ShowInterstitial logs a
// warning and becomes "default_interstitial".
std::string CheckPlacement(const std::string& placementName, const char* prefix, const char* fallback) {
    if (!placementName.empty()) return placementName;
    eng::Log::Warning(std::string(prefix) + ": PlacementName shouldn't be null or empty");
    return fallback;
}

// The service `name` of the SDK's registry, or null with an error line when it was never registered
// (a call before the SDK started): callers then answer as a failed call instead of crashing.
template <typename T>
T* Registered(const std::shared_ptr<T>& service, const char* name) {
    if (!service)
        eng::Log::Error(std::string("Publisher SDK: ") + name + " asked for before the SDK registered it");
    // The caller gets a bare pointer without ownership, so it should be used right away and not
    // stored.
    return service.get();
}

eng::publisher::IAdvertisementBase* Ads() {
    return Registered(VorlandInternal::Current().Advertisement, "advertisement");
}

// The result is never null, so callers use it without a check. The fallback is one static object,
// so level records created in it persist between calls.
eng::publisher::AnalyticsService* AnalyticsOrDetached() {
    // Level records need a home even without the SDK: events sent there go nowhere.
    static eng::publisher::AnalyticsService detached;
    eng::publisher::AnalyticsService* service = Registered(VorlandInternal::Current().Analytics, "analytics");
    return service != nullptr ? service : &detached;
}

}  // namespace

void PrivacyManager::ShowPrivacyForm(std::function<void()> onDismissed) {
    auto* privacy = Registered(VorlandInternal::Current().Privacy, "privacy");
    if (privacy == nullptr) {
        // The callback runs before this method returns, so a caller waiting for the form to close
        // can carry on.
        if (onDismissed) onDismissed();
        return;
    }
    privacy->ShowPrivacyForm(std::move(onDismissed));
}

bool PrivacyManager::CountryHasPolicy() {
    auto* privacy = Registered(VorlandInternal::Current().Privacy, "privacy");
    // The null test must stay first, because the later operands use the pointer.
    return privacy != nullptr && privacy->CountryHasPrivacy() && !privacy->IsMinor();
}

void CrossPromoManager::ShowInterstitial(std::function<void()> onInterstitialClosed) {
    auto* crossPromo = Registered(VorlandInternal::Current().CrossPromo, "cross-promotion");
    if (crossPromo == nullptr) {
        if (onInterstitialClosed) onInterstitialClosed();
        return;
    }
    crossPromo->ShowInterstitial(std::move(onInterstitialClosed));
}

void AdvertisementManager::ShowBanner(std::function<void()> onDone) {
    _bannerWanted = true;
    // The lambda captures nothing on purpose. A coroutine copies its parameters into its frame but
    // not its closure, and this closure is gone when the statement ends, so captures would dangle
    // after the first wait.
    StartRoutine([](AdvertisementManager* self, std::function<void()> onDone) -> eng::Routine {
        // Waits for the service to be registered and ready, as the SDK's own start does.
        while (!VorlandInternal::Current().Advertisement ||
               !VorlandInternal::Current().Advertisement->IsInitialized()) {
            co_yield eng::WaitForNextFrame{};
        }
        // HideBanner may have run during the wait. In that case no banner is shown and onDone is
        // not called.
        if (self->_bannerWanted) {
            VorlandInternal::Current().Advertisement->ShowBanner([onDone] {
                if (onDone) onDone();
            });
        }
    }(this, std::move(onDone)));
}

void AdvertisementManager::HideBanner() {
    // The wish is withdrawn before the service is looked up, so a waiting ShowBanner is stopped
    // even if ads are not registered yet.
    _bannerWanted = false;
    if (auto* ads = Ads()) ads->HideBanner();
}

bool AdvertisementManager::IsInterstitialAvailable() {
    auto* ads = Ads();
    // Availability is asked of the service only after it reports being initialized.
    return ads != nullptr && ads->IsInitialized() && ads->IsInterstitialAvailable();
}

void AdvertisementManager::ShowInterstitial(const std::string& placementName,
                                            std::function<void(bool)> onDone) {
    auto* ads = Ads();
    if (ads == nullptr) {
        // A missing service counts as an ad that was not shown, so the caller still gets its
        // answer.
        if (onDone) onDone(false);
        return;
    }
    ads->ShowInterstitial(CheckPlacement(placementName, "ShowInterstitial", "default_interstitial"),
                          std::move(onDone));
}

bool AdvertisementManager::IsRewardedVideoAvailable() {
    auto* ads = Ads();
    return ads != nullptr && ads->IsInitialized() && ads->IsRewardedVideoAvailable();
}

void AdvertisementManager::ShowRewardedVideo(const std::string& placementName,
                                             std::function<void(bool)> rewardedFinished) {
    auto* ads = Ads();
    if (ads == nullptr) {
        if (rewardedFinished) rewardedFinished(false);
        return;
    }
    ads->ShowRewardedVideo(CheckPlacement(placementName, "ShowRewardedVideo", "default_rewarded_video"),
                           std::move(rewardedFinished));
}

void AdvertisementManager::ShowTestSuite() {
    if (auto* ads = Ads()) ads->ShowTestSuite();
}

void AdvertisementManager::SetInterstitialDelay(int delay) {
    // Without a registered configuration the delay is dropped, not remembered for later.
    if (auto* constants = Registered(VorlandInternal::Current().ConfigurationConstants, "configuration"))
        constants->InterstitialDelay = delay;
}

void AnalyticsManager::CustomEvent(const std::string& eventName) {
    AnalyticsOrDetached()->CustomEvent(eventName);
}

void AnalyticsManager::CustomEvent(const std::string& eventName, const Analytics::Data& eventValues) {
    AnalyticsOrDetached()->CustomEvent(eventName, eventValues.Dictionary);
}

// The lookup has two stages: the service's record by its number as text, then this manager's
// wrapper by the record's address. The first GetLevel(7) creates a record "7" and a wrapper; a
// second call on the same service finds both and returns the same object. The wrapper belongs to
// this manager, so the reference must not outlive it.
ILevel& AnalyticsManager::GetLevel(int levelNumber) {
    const std::string number = std::to_string(levelNumber);
    eng::publisher::AnalyticsService* service = AnalyticsOrDetached();
    auto& levels = service->AnalyticsLevels;
    eng::publisher::CoreLevel* core = nullptr;
    for (const auto& level : levels) {
        if (level->LevelNumber == number) {
            core = level.get();
            break;
        }
    }
    if (core == nullptr) {
        // Records are held by unique_ptr, so their addresses stay valid as the list grows. The map
        // key and the wrapper both depend on that.
        levels.push_back(std::make_unique<eng::publisher::CoreLevel>(number, "", service));
        core = levels.back().get();
    }
    // Indexing the map inserts a null wrapper for a new record, which the next line fills.
    auto& wrapper = _levels[core];
    if (!wrapper) wrapper = std::make_unique<Level>(core);
    return *wrapper;
}

}  // namespace Vorland::SabelSDK
