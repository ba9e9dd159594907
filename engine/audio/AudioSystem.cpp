/*
 * Keeps one backend, the pool of voice numbers and the listener volume in an AudioState that
 * belongs to the current application's systems, or to the stand-by set when there is none.
 * Backend() makes the backend on demand and ties it to the frame loop: a phase hook feeds it
 * unscaled time and a quit hook drops it. Update, ReleaseVoice and the listener's SetVolume use a
 * backend that exists but do not make one.
 */
#include "engine/audio/AudioSystem.h"

#include <exception>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

struct AudioState {
    std::unique_ptr<IAudioBackend> Backend;
    std::vector<int> FreeVoices;
    int NextVoice = 0;
    float ListenerVolume = 1.0f;
    // Held by the hooks given to the running application; expires when that application is gone.
    std::weak_ptr<int> HookToken;
};

AudioState& State() {
    return Application::System<AudioState>();
}

std::unique_ptr<IAudioBackend> ChooseBackend() {
    // Exists() has to come first: IsHeadless() goes through Current(), which throws when there is
    // no application.
    if (Application::Exists() && !Application::IsHeadless()) {
        try {
            return std::make_unique<SdlMixerAudioBackend>();
        } catch (const std::exception& error) {
            Log::Warning(std::string("Audio: no sound device, sounds are not played (") + error.what() + ")");
        }
    }
    return std::make_unique<NullAudioBackend>();
}

}  // namespace

IAudioBackend& AudioSystem::Backend() {
    AudioState& state = State();
    if (!state.Backend) {
        state.Backend = ChooseBackend();
        // The listener volume may have been set while no backend existed; it is kept in the state
        // and handed over here.
        state.Backend->SetMasterVolume(state.ListenerVolume);
    }
    EnsureFrameHook();
    return *state.Backend;
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    AudioState& state = State();
    state.Backend = std::move(backend);
    if (state.Backend) state.Backend->SetMasterVolume(state.ListenerVolume);
    EnsureFrameHook();
}

NullAudioBackend* AudioSystem::Recording() {
    return dynamic_cast<NullAudioBackend*>(&Backend());
}

int AudioSystem::AcquireVoice() {
    AudioState& state = State();
    if (!state.FreeVoices.empty()) {
        const int voice = state.FreeVoices.back();
        state.FreeVoices.pop_back();
        return voice;
    }
    // New numbers start at 0 and grow by one only when no released voice is waiting, so numbers
    // stay small enough to serve as mixer channels.
    return state.NextVoice++;
}

void AudioSystem::ReleaseVoice(int voice) {
    if (voice < 0) return;
    AudioState& state = State();
    if (state.Backend) state.Backend->Stop(voice);
    state.FreeVoices.push_back(voice);
}

void AudioSystem::Update(float realSeconds) {
    AudioState& state = State();
    if (state.Backend) state.Backend->Update(realSeconds);
}

void AudioSystem::Reset() {
    // Voices stay numbered: sources still alive keep theirs.
    State().Backend.reset();
}

IAudioBackend* AudioSystem::Current() {
    return State().Backend.get();
}

void AudioSystem::EnsureFrameHook() {
    AudioState& state = State();
    // An empty weak_ptr counts as expired, so the first call under an application adds the hooks.
    // Later calls find the token held by them and stop here; a second phase hook would advance the
    // backend twice a frame.
    if (!state.HookToken.expired() || !Application::Exists()) return;
    Application& app = Application::Current();
    auto token = std::make_shared<int>(0);
    state.HookToken = token;
    // Sound runs on real time: a paused game (time scale 0) still hears its sounds end.
    app.AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::Audio,
                     [token] { AudioSystem::Update(Time::UnscaledDeltaTime()); });
    app.AddQuitHook([token] { AudioSystem::Reset(); });
}

float AudioListener::Volume() {
    return State().ListenerVolume;
}

void AudioListener::SetVolume(float volume) {
    AudioState& state = State();
    state.ListenerVolume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    if (state.Backend) state.Backend->SetMasterVolume(state.ListenerVolume);
}

}  // namespace eng
