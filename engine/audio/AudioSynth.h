#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

/// Builds clips from simple voices (oscillators and noise with a pitch glide and an
/// attack/release envelope), so a game can ship sounds made in code.
class AudioSynth {
public:
    /// Oscillator shapes.
    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    /// One voice of the clip.
    struct Note {
        Wave Shape = Wave::Sine;
        float StartHz = 440.0f;  ///< pitch at the note's start
        float EndHz = 440.0f;    ///< pitch at its end (a linear glide in between)
        float Start = 0.0f;      ///< seconds from the clip's start
        float Duration = 0.1f;   ///< seconds
        float Volume = 0.5f;     ///< peak level in [0, 1]
        float Attack = 0.005f;   ///< seconds of linear rise
        float Release = 0.05f;   ///< seconds of linear fall at the end
    };

    /// A clip of `length` seconds (at least as long as its notes); `seed` drives the noise.
    explicit AudioSynth(float length, std::uint32_t seed = 1);

    /// Adds a voice.
    AudioSynth& Add(const Note& note);
    /// Mixes the voices into a clip named `name`; the mix is limited softly so it never clips.
    AudioClipPtr ToClip(const std::string& name) const;

private:
    float _length;
    std::uint32_t _seed;
    std::vector<Note> _notes;
};

}  // namespace eng
