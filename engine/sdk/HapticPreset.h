#pragma once

namespace eng {

/// The haptic patterns the device haptics offer.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// The preset's name as recorded ("Selection", "LightImpact", ...).
const char* HapticPresetName(HapticPreset preset);

}  // namespace eng
