#include "services/publisher/PublisherManagers.h"

#include "engine/async/RoutineWaits.h"
#include "engine/core/Log.h"
#include "engine/sdk/publisher/PublisherServices.h"

namespace Vorland::SabelSDK {

using eng::publisher::VorlandInternal;

namespace {

std::string CheckPlacement(const std::string& placementName, const char* prefix, const char* fallback) {
    if (!placementName.empty()) return placementName;
    eng::Log::Warning(std::string(prefix) + ": PlacementName shouldn't be null or empty");
    return fallback;
}

}  // namespace

void PrivacyManager::ShowPrivacyForm(std::function<void()> onDismissed) {
    VorlandInternal::Current().Privacy->ShowPrivacyForm(std::move(onDismissed));
}

bool PrivacyManager::CountryHasPolicy() {
    const bool countryHasPrivacy = VorlandInternal::Current().Privacy->CountryHasPrivacy();
    return countryHasPrivacy && !VorlandInternal::Current().Privacy->IsMinor();
}

void CrossPromoManager::ShowInterstitial(std::function<void()> onInterstitialClosed) {
    VorlandInternal::Current().CrossPromo->ShowInterstitial(std::move(onInterstitialClosed));
}

void AdvertisementManager::ShowBanner(std::function<void()> onDone) {
    _bannerWanted = true;
    StartRoutine([](AdvertisementManager* self, std::function<void()> onDone) -> eng::Routine {
        while (!VorlandInternal::Current().Advertisement->IsInitialized()) {
            co_yield eng::WaitForNextFrame{};
        }
        if (self->_bannerWanted) {
            VorlandInternal::Current().Advertisement->ShowBanner([onDone] {
                if (onDone) onDone();
            });
        }
    }(this, std::move(onDone)));
}

void AdvertisementManager::HideBanner() {
    _bannerWanted = false;
    VorlandInternal::Current().Advertisement->HideBanner();
}

bool AdvertisementManager::IsInterstitialAvailable() {
    if (!VorlandInternal::Current().Advertisement->IsInitialized()) return false;
    return VorlandInternal::Current().Advertisement->IsInterstitialAvailable();
}

void AdvertisementManager::ShowInterstitial(const std::string& placementName,
                                            std::function<void(bool)> onDone) {
    VorlandInternal::Current().Advertisement->ShowInterstitial(
        CheckPlacement(placementName, "ShowInterstitial", "default_interstitial"), std::move(onDone));
}

bool AdvertisementManager::IsRewardedVideoAvailable() {
    if (!VorlandInternal::Current().Advertisement->IsInitialized()) return false;
    return VorlandInternal::Current().Advertisement->IsRewardedVideoAvailable();
}

void AdvertisementManager::ShowRewardedVideo(const std::string& placementName,
                                             std::function<void(bool)> rewardedFinished) {
    VorlandInternal::Current().Advertisement->ShowRewardedVideo(
        CheckPlacement(placementName, "ShowRewardedVideo", "default_rewarded_video"),
        std::move(rewardedFinished));
}

void AdvertisementManager::ShowTestSuite() {
    VorlandInternal::Current().Advertisement->ShowTestSuite();
}

void AdvertisementManager::SetInterstitialDelay(int delay) {
    VorlandInternal::Current().ConfigurationConstants->InterstitialDelay = delay;
}

void AnalyticsManager::CustomEvent(const std::string& eventName) {
    VorlandInternal::Current().Analytics->CustomEvent(eventName);
}

void AnalyticsManager::CustomEvent(const std::string& eventName, const Analytics::Data& eventValues) {
    VorlandInternal::Current().Analytics->CustomEvent(eventName, eventValues.Dictionary);
}

ILevel& AnalyticsManager::GetLevel(int levelNumber) {
    const std::string number = std::to_string(levelNumber);
    auto& levels = VorlandInternal::Current().Analytics->AnalyticsLevels;
    eng::publisher::CoreLevel* core = nullptr;
    for (const auto& level : levels) {
        if (level->LevelNumber == number) {
            core = level.get();
            break;
        }
    }
    if (core == nullptr) {
        levels.push_back(std::make_unique<eng::publisher::CoreLevel>(
            number, "", VorlandInternal::Current().Analytics.get()));
        core = levels.back().get();
    }
    auto& wrapper = _levels[core];
    if (!wrapper) wrapper = std::make_unique<Level>(core);
    return *wrapper;
}

}  // namespace Vorland::SabelSDK
