#pragma once

namespace Nordvik::Analytics {

// Start-up of the social-network SDK. Its hide callback is the only place the game changes time scale.
class SocialSdkHelper {
public:
    static void Initialize();
    static void InitCallback();
    // Time runs while the game is shown and stops while the SDK's screens cover it.
    static void OnHideGame(bool isGameShown);
};

}  // namespace Nordvik::Analytics
