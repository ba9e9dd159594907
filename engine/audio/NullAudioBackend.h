#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/RecentRecord.h"

namespace eng {

/// The backend of headless runs: no device; it keeps time for every voice (a one-shot plays for its
/// clip's length of real time) and records the calls so tests and people can see what played: every call
/// until the record is full (twice KEPT_EVENTS), the most recent ones (at least KEPT_EVENTS) after that,
/// since a long session's volume fades alone make hundreds a level.
class NullAudioBackend : public IAudioBackend {
public:
    /// One call the backend received.
    struct Event {
        std::string Action;   ///< "play", "stop", "volume" or "master"
        int Voice = -1;       ///< the voice (-1 for "master")
        std::string Clip;     ///< the clip's name ("play"; empty otherwise)
        float Volume = 0.0f;  ///< the volume given ("play", "volume", "master")
        bool Loop = false;    ///< looped ("play")
        double Time = 0.0;    ///< the backend's real time at the call
    };

    void Play(int voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void SetMasterVolume(float volume) override;
    void Update(float realSeconds) override;

    /// The most recent calls that are always held.
    static constexpr std::size_t KEPT_EVENTS = 2048;

    /// The calls held (see above), in order.
    const std::vector<Event>& Events() const { return _events.Entries(); }
    /// Names of the clips started among the recorded calls, in order.
    std::vector<std::string> PlayedClips() const;
    /// The volume `voice` plays at now (0 when unknown).
    float VoiceVolume(int voice) const;
    /// The clip on `voice` (empty when none).
    std::string VoiceClip(int voice) const;
    /// The master volume.
    float MasterVolume() const { return _master; }
    /// Forgets the recorded calls (voices keep playing).
    void ClearEvents() { _events.Clear(); }

private:
    struct Voice {
        std::string Clip;
        float Length = 0.0f;
        float Position = 0.0f;
        float Volume = 1.0f;
        bool Loop = false;
        bool Playing = false;
    };
    std::unordered_map<int, Voice> _voices;
    RecentRecord<Event> _events{KEPT_EVENTS};
    float _master = 1.0f;
    double _time = 0.0;
};

}  // namespace eng
