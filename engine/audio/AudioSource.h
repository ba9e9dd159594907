#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

/// A component that plays one clip at a time through the AudioSystem, at its own volume (times
/// the listener's). Disabling or destroying it stops what it plays.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// The clip Play starts (may be null).
    const AudioClipPtr& GetClip() const { return _clip; }
    /// Sets the clip; what plays now goes on until Play or Stop.
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    /// The volume in [0, 1] (1 by default).
    float GetVolume() const { return _volume; }
    /// Sets the volume, clamped to [0, 1]; applies at once to what plays.
    void SetVolume(float volume);
    /// True when Play loops the clip.
    bool GetLoop() const { return _loop; }
    /// Sets whether Play loops the clip.
    void SetLoop(bool loop) { _loop = loop; }

    /// Plays the clip from its start (nothing without a clip, or while disabled or inactive).
    void Play();
    /// Stops what plays.
    void Stop();
    /// True while a clip plays.
    bool IsPlaying() const;
    /// This source's voice in the AudioSystem.
    int Voice() const { return _voice; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioClipPtr _clip;
    float _volume = 1.0f;
    bool _loop = false;
    int _voice = -1;
};

}  // namespace eng
