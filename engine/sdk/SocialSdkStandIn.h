#pragma once

#include <functional>

namespace eng {

/// Stand-in of the outside social-network SDK: initialisation with a completion and a hide callback,
/// and the app-activation report. Initialisation completes on the next frame (as the real SDK answers
/// asynchronously); `FireHide` lets a test or the developer tools play the SDK covering the game.
class SocialSdkStandIn {
public:
    /// Whether the SDK has initialised.
    static bool IsInitialized();
    /// Starts initialisation; `onInit` runs when it has finished, `onHide(isGameShown)` whenever the SDK's
    /// own screens cover or uncover the game.
    static void Init(std::function<void()> onInit, std::function<void(bool)> onHide);
    /// Reports the application's activation.
    static void ActivateApp();
    /// Plays the SDK's hide callback with `isGameShown`.
    static void FireHide(bool isGameShown);
    /// Whether the next initialisation fails (tests).
    static void SetFailInit(bool fail);
    /// Forgets the state (tests).
    static void Reset();
};

}  // namespace eng
