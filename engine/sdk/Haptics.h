#pragma once

#include <string>
#include <vector>

#include "engine/sdk/HapticPreset.h"

namespace eng {

/// Device haptics: preset patterns, a plain device vibration and one global switch.
/// Every call is recorded with the CallRecorder under the service "Haptics" ("SetEnabled", "Play" with the
/// preset's name, "Vibrate"); on a device with a rumble motor reachable through SDL the effect is also felt.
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

    /// Names of the effects played since the recorder was last cleared, in order ("Selection", ...,
    /// "Vibrate").
    static std::vector<std::string> Played();
    /// Turns the switch back on without recording it (for tests).
    static void Reset();
};

}  // namespace eng
