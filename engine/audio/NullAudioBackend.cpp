/*
 * Simulates playback without a device: Play, Stop and the volume calls change a per-voice record
 * and log an event stamped with the accumulated time. Update moves that time and every playing
 * voice forward, and ends a one-shot without logging anything. The query methods read the voice
 * table or the log and leave both unchanged.
 */
#include "engine/audio/NullAudioBackend.h"

namespace eng {

void NullAudioBackend::Play(int voice, const AudioClip& clip, float volume, bool loop) {
    Voice& v = _voices[voice];
    v.Clip = clip.Name();
    v.Length = clip.Length();
    v.Position = 0.0f;
    v.Volume = volume;
    v.Loop = loop;
    v.Playing = true;
    _events.Add(Event{"play", voice, clip.Name(), volume, loop, _time});
}

void NullAudioBackend::Stop(int voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || !it->second.Playing) return;
    it->second.Playing = false;
    _events.Add(Event{"stop", voice, {}, 0.0f, false, _time});
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    Voice& v = _voices[voice];
    // A voice not seen before is created with volume 1, so setting 1 on it logs nothing.
    if (v.Volume == volume) return;
    v.Volume = volume;
    _events.Add(Event{"volume", voice, {}, volume, false, _time});
}

bool NullAudioBackend::IsPlaying(int voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && it->second.Playing;
}

void NullAudioBackend::SetMasterVolume(float volume) {
    _master = volume;
    _events.Add(Event{"master", -1, {}, volume, false, _time});
}

void NullAudioBackend::Update(float realSeconds) {
    _time += realSeconds;
    for (auto& [id, v] : _voices) {
        if (!v.Playing) continue;
        v.Position += realSeconds;
        if (v.Position < v.Length) continue;
        // A long step may pass the end several times: with length 0.5 and position 1.2 the loop
        // leaves about 0.2. A looping clip of length 0 must not get in, since subtracting 0 would
        // never end; it stops like a one-shot.
        if (v.Loop && v.Length > 0.0f) {
            while (v.Position >= v.Length) v.Position -= v.Length;
        } else {
            v.Playing = false;
        }
    }
}

std::vector<std::string> NullAudioBackend::PlayedClips() const {
    std::vector<std::string> clips;
    for (const Event& e : _events.Entries()) {
        if (e.Action == "play") clips.push_back(e.Clip);
    }
    return clips;
}

float NullAudioBackend::VoiceVolume(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0f : it->second.Volume;
}

std::string NullAudioBackend::VoiceClip(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? std::string() : it->second.Clip;
}

}  // namespace eng
