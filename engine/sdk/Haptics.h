#pragma once

#include <string>
#include <vector>

#include "engine/sdk/HapticPreset.h"

namespace eng {

/// Device haptics: preset patterns, a plain device vibration and one global switch.
/// Every effect played is recorded (tests and the call record read it back); on a device with a
/// rumble motor reachable through SDL the effect is also felt.
class Haptics {
public:
    /// The global switch; while off, Play and Vibrate do nothing (on at start-up).
    static bool IsEnabled();
    /// Sets the global switch.
    static void SetEnabled(bool enabled);

    /// Plays `preset` when the switch is on; records it.
    static void Play(HapticPreset preset);
    /// Makes the device's plain vibration when the switch is on; records it as "Vibrate".
    static void Vibrate();

    /// Names of the effects played so far, in order ("Selection", ..., "Vibrate").
    static const std::vector<std::string>& Played();
    /// Forgets the recorded effects and turns the switch back on (for tests).
    static void Reset();
};

}  // namespace eng
