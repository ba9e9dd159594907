/*
 * Starts the social SDK, or activates the app at once if the SDK is already up. Both routes go
 * through InitCallback, which checks the state again because finishing initialization may also
 * mean failure. The hide callback freezes and resumes game time.
 */
#include "services/outside/SocialSdkHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/SocialSdkStandIn.h"

namespace Nordvik::Analytics {

void SocialSdkHelper::Initialize() {
    if (eng::SocialSdkStandIn::IsInitialized()) {
        InitCallback();
        return;
    }
    eng::SocialSdkStandIn::Init(&SocialSdkHelper::InitCallback, &SocialSdkHelper::OnHideGame);
}

void SocialSdkHelper::InitCallback() {
    if (eng::SocialSdkStandIn::IsInitialized()) {
        eng::SocialSdkStandIn::ActivateApp();
    } else {
        eng::Log::Info("Failed to Initialize the social network SDK");
    }
}

void SocialSdkHelper::OnHideGame(bool isGameShown) {
    eng::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace Nordvik::Analytics
