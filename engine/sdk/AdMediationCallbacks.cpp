/*
 * Holds the one shared instance of each ad event, so code that raises an event and code that
 * subscribes to it need no common object.
 */
#include "engine/sdk/AdMediationCallbacks.h"

namespace eng {

AdMediationCallbacks::AdCallback AdMediationCallbacks::OnInterstitialLoaded;
AdMediationCallbacks::FailCallback AdMediationCallbacks::OnInterstitialLoadFailed;
AdMediationCallbacks::AdCallback AdMediationCallbacks::OnInterstitialDisplayed;
AdMediationCallbacks::AdCallback AdMediationCallbacks::OnInterstitialRevenuePaid;
AdMediationCallbacks::AdCallback AdMediationCallbacks::OnRewardedLoaded;
AdMediationCallbacks::FailCallback AdMediationCallbacks::OnRewardedLoadFailed;
AdMediationCallbacks::RewardCallback AdMediationCallbacks::OnRewardedReceivedReward;
AdMediationCallbacks::AdCallback AdMediationCallbacks::OnRewardedRevenuePaid;
AdMediationCallbacks::AdCallback AdMediationCallbacks::OnBannerRevenuePaid;
AdMediationCallbacks::FailCallback AdMediationCallbacks::OnBannerLoadFailed;

// Ids keep counting after a clear: with handlers 1 and 2 removed, the next Add returns 3, so an
// old id cannot remove a new subscriber. An Invoke in progress runs on its own copy and still
// calls the handlers removed here.
void AdMediationCallbacks::ClearAll() {
    OnInterstitialLoaded.Clear();
    OnInterstitialLoadFailed.Clear();
    OnInterstitialDisplayed.Clear();
    OnInterstitialRevenuePaid.Clear();
    OnRewardedLoaded.Clear();
    OnRewardedLoadFailed.Clear();
    OnRewardedReceivedReward.Clear();
    OnRewardedRevenuePaid.Clear();
    OnBannerRevenuePaid.Clear();
    OnBannerLoadFailed.Clear();
}

}  // namespace eng
