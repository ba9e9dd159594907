#pragma once

#include <functional>
#include <string>

#include "frame/singletons/MonoSingleton.h"

// The game's wrapper of the publisher SDK's advertisement manager.
class VorlandAdController : public MonoSingleton<VorlandAdController> {
public:
    bool bannerShowed = false;

    bool IsRewardedAdAvailable();
    void ShowRewardedAd(const std::string& placementName, std::function<void(bool)> rewardedFinished);
    bool IsInterstitialAdAvailable();
    void ShowInterstitialAd(const std::string& placementName, std::function<void(bool)> onInterstitialClosed);
    void ShowBanner();
    void HideBanner();
    void SetIntestitialDelay(int time);
    void ShowMediationDebugger();

protected:
    // Takes the place of the registration: the instance comes from the lookup.
    void Awake() override;
};
