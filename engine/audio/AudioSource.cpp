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
    AudioSystem::Backend().SetVolume(_voice, _volume);
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    AudioSystem::Backend().Play(_voice, *_clip, _volume, _loop);
}

void AudioSource::Stop() { AudioSystem::Backend().Stop(_voice); }

bool AudioSource::IsPlaying() const { return AudioSystem::Backend().IsPlaying(_voice); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
