/*
 * Passes ad requests to the publisher SDK's advertisement manager, which is looked up anew in each
 * call because it may be absent. Without it, the availability queries answer false, the rewarded
 * and interstitial shows report false to a callback that was given, and the other SDK calls are
 * skipped. The one piece of state kept here is the banner flag.
 */
#include "services/ads/VorlandAdController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "services/publisher/VorlandSDK.h"

using Vorland::SabelSDK::VorlandSDK;

namespace {
// The SDK is handed a callable that can be invoked even when the caller gave no callback; calling
// an empty std::function directly would throw.
std::function<void(bool)> Forward(std::function<void(bool)> callback) {
    return [callback](bool success) {
        if (callback) callback(success);
    };
}
}  // namespace

void VorlandAdController::Awake() {
    GetTransform().SetParent(nullptr);
    eng::SceneManager::DontDestroyOnLoad(&GetGameObject());
}

bool VorlandAdController::IsRewardedAdAvailable() {
    auto* ads = VorlandSDK::Advertisement();
    return ads != nullptr && ads->IsRewardedVideoAvailable();
}

void VorlandAdController::ShowRewardedAd(const std::string& placementName,
                                         std::function<void(bool)> rewardedFinished) {
    auto* ads = VorlandSDK::Advertisement();
    if (ads == nullptr) {
        // No publisher SDK object: whoever waits hears that no video came.
        if (rewardedFinished) rewardedFinished(false);
        return;
    }
    ads->ShowRewardedVideo(placementName, Forward(std::move(rewardedFinished)));
}

bool VorlandAdController::IsInterstitialAdAvailable() {
    auto* ads = VorlandSDK::Advertisement();
    return ads != nullptr && ads->IsInterstitialAvailable();
}

void VorlandAdController::ShowInterstitialAd(const std::string& placementName,
                                             std::function<void(bool)> onInterstitialClosed) {
    auto* ads = VorlandSDK::Advertisement();
    if (ads == nullptr) {
        if (onInterstitialClosed) onInterstitialClosed(false);
        return;
    }
    ads->ShowInterstitial(placementName, Forward(std::move(onInterstitialClosed)));
}

void VorlandAdController::ShowBanner() {
    auto* ads = VorlandSDK::Advertisement();
    // The flag changes only after the manager took the call, so a request made without the SDK can
    // be repeated later, while a second one with the banner up is dropped.
    if (bannerShowed || ads == nullptr) return;
    ads->ShowBanner(nullptr);
    bannerShowed = true;
}

void VorlandAdController::HideBanner() {
    auto* ads = VorlandSDK::Advertisement();
    if (!bannerShowed || ads == nullptr) return;
    ads->HideBanner();
    bannerShowed = false;
}

void VorlandAdController::SetIntestitialDelay(int time) {
    if (auto* ads = VorlandSDK::Advertisement()) ads->SetInterstitialDelay(time);
}

void VorlandAdController::ShowMediationDebugger() {
    if (auto* ads = VorlandSDK::Advertisement()) ads->ShowTestSuite();
}
