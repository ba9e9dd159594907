#include "frame/logging/Taptic.h"

#include "engine/core/Time.h"
#include "engine/sdk/Haptics.h"

namespace {
// The game never runs inside an editor on desktop or device, so that test always passes.
constexpr bool IS_EDITOR = false;

// The readiness test runs only while the switch is on, so a switched-off call leaves the window alone.
bool CanPlay() {
    return Taptic::TapticOn() && Taptic::TapticReady() && !IS_EDITOR;
}

void Play(eng::HapticPreset preset) {
    if (CanPlay()) {
        eng::Haptics::Play(preset);
    }
}
}  // namespace

bool Taptic::TapticOn() {
    return eng::Haptics::IsEnabled();
}

void Taptic::TapticOn(bool on) {
    eng::Haptics::SetEnabled(on);
}

bool Taptic::TapticReady() {
    tapticReady = false;
    const auto time = static_cast<float>(eng::Time::ScaledTime());
    if (time > tapticNextTime) {
        tapticReady = true;
        tapticNextTime = time + tapticDelay;
    }
    return tapticReady;
}

void Taptic::Selection() {
    Play(eng::HapticPreset::Selection);
}
void Taptic::Success() {
    Play(eng::HapticPreset::Success);
}
void Taptic::Warning() {
    Play(eng::HapticPreset::Warning);
}
void Taptic::Failure() {
    Play(eng::HapticPreset::Failure);
}
void Taptic::Light() {
    Play(eng::HapticPreset::LightImpact);
}
void Taptic::Medium() {
    Play(eng::HapticPreset::MediumImpact);
}
void Taptic::Heavy() {
    Play(eng::HapticPreset::HeavyImpact);
}
void Taptic::RigidImpact() {
    Play(eng::HapticPreset::RigidImpact);
}
void Taptic::SoftImpact() {
    Play(eng::HapticPreset::SoftImpact);
}

void Taptic::Default() {
    if (CanPlay()) {
        eng::Haptics::Vibrate();
    }
}
