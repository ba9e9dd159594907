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
    VorlandInternal::Privacy->ShowPrivacyForm(std::move(onDismissed));
}

bool PrivacyManager::CountryHasPolicy() {
    const bool countryHasPrivacy = VorlandInternal::Privacy->CountryHasPrivacy();
    return countryHasPrivacy && !VorlandInternal::Privacy->IsMinor();
}

void CrossPromoManager::ShowInterstitial(std::function<void()> onInterstitialClosed) {
    VorlandInternal::CrossPromo->ShowInterstitial(std::move(onInterstitialClosed));
}

void AdvertisementManager::ShowBanner(std::function<void()> onDone) {
    _bannerWanted = true;
    StartRoutine([](AdvertisementManager* self, std::function<void()> onDone) -> eng::Routine {
        while (!VorlandInternal::Advertisement->IsInitialized()) {
            co_yield eng::WaitForNextFrame{};
        }
        if (self->_bannerWanted) {
            VorlandInternal::Advertisement->ShowBanner([onDone] {
                if (onDone) onDone();
            });
        }
    }(this, std::move(onDone)));
}

void AdvertisementManager::HideBanner() {
    _bannerWanted = false;
    VorlandInternal::Advertisement->HideBanner();
}

bool AdvertisementManager::IsInterstitialAvailable() {
    if (!VorlandInternal::Advertisement->IsInitialized()) return false;
    return VorlandInternal::Advertisement->IsInterstitialAvailable();
}

void AdvertisementManager::ShowInterstitial(const std::string& placementName,
                                            std::function<void(bool)> onDone) {
    VorlandInternal::Advertisement->ShowInterstitial(
        CheckPlacement(placementName, "ShowInterstitial", "default_interstitial"), std::move(onDone));
}

bool AdvertisementManager::IsRewardedVideoAvailable() {
    if (!VorlandInternal::Advertisement->IsInitialized()) return false;
    return VorlandInternal::Advertisement->IsRewardedVideoAvailable();
}

void AdvertisementManager::ShowRewardedVideo(const std::string& placementName,
                                             std::function<void(bool)> rewardedFinished) {
    VorlandInternal::Advertisement->ShowRewardedVideo(
        CheckPlacement(placementName, "ShowRewardedVideo", "default_rewarded_video"),
        std::move(rewardedFinished));
}

void AdvertisementManager::ShowTestSuite() {
    VorlandInternal::Advertisement->ShowTestSuite();
}

void AdvertisementManager::SetInterstitialDelay(int delay) {
    VorlandInternal::ConfigurationConstants->InterstitialDelay = delay;
}

void AnalyticsManager::CustomEvent(const std::string& eventName) {
    VorlandInternal::Analytics->CustomEvent(eventName);
}

void AnalyticsManager::CustomEvent(const std::string& eventName, const Analytics::Data& eventValues) {
    VorlandInternal::Analytics->CustomEvent(eventName, eventValues.Dictionary);
}

ILevel& AnalyticsManager::GetLevel(int levelNumber) {
    const std::string number = std::to_string(levelNumber);
    auto& levels = VorlandInternal::Analytics->AnalyticsLevels;
    eng::publisher::CoreLevel* core = nullptr;
    for (const auto& level : levels) {
        if (level->LevelNumber == number) {
            core = level.get();
            break;
        }
    }
    if (core == nullptr) {
        levels.push_back(
            std::make_unique<eng::publisher::CoreLevel>(number, "", VorlandInternal::Analytics.get()));
        core = levels.back().get();
    }
    auto& wrapper = _levels[core];
    if (!wrapper) wrapper = std::make_unique<Level>(core);
    return *wrapper;
}

}  // namespace Vorland::SabelSDK
