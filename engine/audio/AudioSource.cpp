/*
 * Drives one voice, acquired at construction and released at destruction, on the current audio
 * backend. Settings live in the component and are handed over by Play, so they can be changed
 * before any backend exists.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace eng {

AudioSource::AudioSource() : _voice(AudioSystem::AcquireVoice()) {}

AudioSource::~AudioSource() {
    AudioSystem::ReleaseVoice(_voice);
    _voice = -1;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // With no backend yet the value is only stored, and the next Play passes it on.
    if (IAudioBackend* backend = AudioSystem::Current()) backend->SetVolume(_voice, _volume);
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    // The loop flag is read only here, so SetLoop during playback takes effect at the next Play.
    AudioSystem::Backend().Play(_voice, *_clip, _volume, _loop);
}

// Neither stopping nor asking chooses a backend: with none there is nothing playing.
void AudioSource::Stop() {
    if (IAudioBackend* backend = AudioSystem::Current()) backend->Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    IAudioBackend* backend = AudioSystem::Current();
    return backend && backend->IsPlaying(_voice);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace eng
