#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace eng {

/// Plays through the sound device with SDL2_mixer: one mixer channel per voice (channels are added
/// as voices appear). Construction opens the device and throws std::runtime_error when it cannot.
class SdlMixerAudioBackend : public IAudioBackend {
public:
    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    void Play(int voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void SetMasterVolume(float volume) override;
    void Update(float realSeconds) override;

private:
    void EnsureChannels(int voice);
    int _channels = 0;
};

}  // namespace eng
