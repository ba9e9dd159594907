#pragma once

#include "engine/audio/AudioClip.h"

namespace eng {

/// Plays clips on numbered voices (one voice per AudioSource). Main thread only.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    /// Starts `clip` from its beginning on `voice` (replacing what the voice played) at `volume` in [0, 1].
    virtual void Play(int voice, const AudioClip& clip, float volume, bool loop) = 0;
    /// Stops `voice`; nothing when it is silent.
    virtual void Stop(int voice) = 0;
    /// Sets the volume of `voice` in [0, 1], also while it plays.
    virtual void SetVolume(int voice, float volume) = 0;
    /// True while `voice` plays a clip.
    virtual bool IsPlaying(int voice) const = 0;
    /// Sets the volume every voice is multiplied by (the listener's), in [0, 1].
    virtual void SetMasterVolume(float volume) = 0;
    /// Advances by `realSeconds` of real time (once a frame).
    virtual void Update(float realSeconds) = 0;
};

}  // namespace eng
