#include "services/ads/VorlandAdController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "services/publisher/VorlandSDK.h"

using Vorland::SabelSDK::VorlandSDK;

namespace {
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
    return VorlandSDK::Advertisement()->IsRewardedVideoAvailable();
}

void VorlandAdController::ShowRewardedAd(const std::string& placementName,
                                         std::function<void(bool)> rewardedFinished) {
    VorlandSDK::Advertisement()->ShowRewardedVideo(placementName, Forward(std::move(rewardedFinished)));
}

bool VorlandAdController::IsInterstitialAdAvailable() {
    return VorlandSDK::Advertisement()->IsInterstitialAvailable();
}

void VorlandAdController::ShowInterstitialAd(const std::string& placementName,
                                             std::function<void(bool)> onInterstitialClosed) {
    VorlandSDK::Advertisement()->ShowInterstitial(placementName, Forward(std::move(onInterstitialClosed)));
}

void VorlandAdController::ShowBanner() {
    if (bannerShowed) return;
    VorlandSDK::Advertisement()->ShowBanner(nullptr);
    bannerShowed = true;
}

void VorlandAdController::HideBanner() {
    if (!bannerShowed) return;
    VorlandSDK::Advertisement()->HideBanner();
    bannerShowed = false;
}

void VorlandAdController::SetIntestitialDelay(int time) {
    VorlandSDK::Advertisement()->SetInterstitialDelay(time);
}

void VorlandAdController::ShowMediationDebugger() {
    VorlandSDK::Advertisement()->ShowTestSuite();
}
