/*
 * Records haptic requests and, where SDL offers a rumble device, plays them as well. A request
 * passes the enabled switch, is recorded, becomes a strength and a duration, and goes to the
 * device. The switch and the device handle live in per-application state, and the list of played
 * effects is rebuilt from the recorder, not stored here.
 */
#include "engine/sdk/Haptics.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/sdk/CallRecorder.h"

namespace eng {
namespace {

constexpr const char* SERVICE = "Haptics";

struct HapticsState {
    bool Enabled = true;
    // Set on the first attempt whether or not it succeeds, so a missing device is not searched for
    // on each effect.
    bool RumbleTried = false;
    SDL_Haptic* Rumble = nullptr;
};

HapticsState& State() {
    return Application::System<HapticsState>();
}

struct Pulse {
    // Rumble strength on SDL's scale from 0 to 1.
    float Strength;
    Uint32 Milliseconds;
};

Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return {0.25f, 10};
        case HapticPreset::Success:
            return {0.5f, 40};
        case HapticPreset::Warning:
            return {0.6f, 60};
        case HapticPreset::Failure:
            return {0.8f, 80};
        case HapticPreset::LightImpact:
            return {0.3f, 20};
        case HapticPreset::MediumImpact:
            return {0.5f, 25};
        case HapticPreset::HeavyImpact:
            return {0.9f, 30};
        case HapticPreset::RigidImpact:
            return {1.0f, 15};
        case HapticPreset::SoftImpact:
            return {0.4f, 35};
    }
    // A middling pulse for a value outside the enumerators.
    return {0.5f, 20};
}

// Only a windowed run owns SDL; headless runs and tests just record.
void Feel(Pulse pulse) {
    HapticsState& state = State();
    if (!state.RumbleTried) {
        state.RumbleTried = true;
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 &&
            SDL_NumHaptics() > 0) {
            state.Rumble = SDL_HapticOpen(0);
            // A device that opens but cannot rumble is closed and its handle cleared, so later
            // effects skip playback.
            if (state.Rumble != nullptr && SDL_HapticRumbleInit(state.Rumble) != 0) {
                SDL_HapticClose(state.Rumble);
                state.Rumble = nullptr;
            }
        }
    }
    if (state.Rumble != nullptr) {
        SDL_HapticRumblePlay(state.Rumble, pulse.Strength, pulse.Milliseconds);
    }
}

}  // namespace

bool Haptics::IsEnabled() {
    return State().Enabled;
}

void Haptics::SetEnabled(bool enabled) {
    CallRecorder::Record(SERVICE, "SetEnabled", nlohmann::ordered_json::array({enabled}));
    State().Enabled = enabled;
}

void Haptics::Play(HapticPreset preset) {
    // Checked before recording, so effects requested while the switch is off do not show up in
    // Played.
    if (!State().Enabled) {
        return;
    }
    CallRecorder::Record(SERVICE, "Play", nlohmann::ordered_json::array({HapticPresetName(preset)}));
    Feel(PulseOf(preset));
}

void Haptics::Vibrate() {
    if (!State().Enabled) {
        return;
    }
    CallRecorder::Record(SERVICE, "Vibrate");
    Feel({1.0f, 400});
}

std::vector<std::string> Haptics::Played() {
    std::vector<std::string> played;
    // SetEnabled calls share the service name and are passed over; Play keeps its preset name as
    // the first argument.
    for (const RecordedCall& call : CallRecorder::CallsOf(SERVICE)) {
        if (call.Method == "Play") {
            played.push_back(call.Args.at(0).get<std::string>());
        } else if (call.Method == "Vibrate") {
            played.push_back("Vibrate");
        }
    }
    return played;
}

// Leaves the device handle and the recorded calls as they are.
void Haptics::Reset() {
    State().Enabled = true;
}

}  // namespace eng
