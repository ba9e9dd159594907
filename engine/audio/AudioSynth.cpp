/*
 * Renders a list of notes into a clip. Add collects notes and stretches the length to fit them;
 * ToClip then sums each note's waveform, shaped by its pitch slide and envelope, into a float
 * buffer and converts that to 16-bit samples. Notes may overlap, since they are added together
 * before limiting.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace eng {

AudioSynth::AudioSynth(float length, std::uint32_t seed) : _length(std::max(0.0f, length)), _seed(seed) {}

AudioSynth& AudioSynth::Add(const Note& note) {
    _notes.push_back(note);
    _length = std::max(_length, note.Start + note.Duration);
    return *this;
}

AudioClipPtr AudioSynth::ToClip(const std::string& name) const {
    constexpr int RATE = AudioClip::DEFAULT_SAMPLE_RATE;
    constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
    const auto total = static_cast<std::size_t>(std::ceil(_length * RATE));
    std::vector<float> mix(total, 0.0f);
    // Seeded anew on each call, so repeated calls on the same synth give the same noise.
    std::mt19937 random(_seed);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);

    for (const Note& note : _notes) {
        // A negative start is moved to 0 without shortening the note; the loop's check against
        // `total` cuts whatever runs past the end.
        const auto first = static_cast<std::size_t>(std::max(0.0f, note.Start) * RATE);
        const auto count = static_cast<std::size_t>(std::max(0.0f, note.Duration) * RATE);
        double phase = 0.0;
        for (std::size_t i = 0; i < count && first + i < total; ++i) {
            const float t = static_cast<float>(i) / RATE;
            const float k = note.Duration > 0.0f ? t / note.Duration : 1.0f;
            const float hz = note.StartHz + (note.EndHz - note.StartHz) * k;
            // Phase is accumulated in cycles rather than computed as hz * t, so the wave stays
            // continuous while the pitch slides. At 441 Hz each sample advances it by 0.01.
            phase += static_cast<double>(hz) / RATE;
            phase -= std::floor(phase);
            const auto p = static_cast<float>(phase);
            float value = 0.0f;
            switch (note.Shape) {
                case Wave::Sine:
                    value = std::sin(TWO_PI * p);
                    break;
                case Wave::Square:
                    value = p < 0.5f ? 1.0f : -1.0f;
                    break;
                case Wave::Triangle:
                    // Runs from 1 at p = 0 through 0 at p = 0.25 to -1 at p = 0.5, then back up.
                    value = 4.0f * std::fabs(p - 0.5f) - 1.0f;
                    break;
                case Wave::Saw:
                    value = 2.0f * p - 1.0f;
                    break;
                case Wave::Noise:
                    value = noise(random);
                    break;
            }
            float envelope = 1.0f;
            if (note.Attack > 0.0f && t < note.Attack) envelope = t / note.Attack;
            const float left = note.Duration - t;
            // The lower ramp wins where attack and release overlap. With Duration 1 and Release
            // 0.25, t = 0.9 leaves 0.1, so the envelope is 0.4.
            if (note.Release > 0.0f && left < note.Release)
                envelope = std::min(envelope, left / note.Release);
            mix[first + i] += value * note.Volume * std::max(0.0f, envelope);
        }
    }

    std::vector<std::int16_t> samples(total);
    for (std::size_t i = 0; i < total; ++i) {
        // tanh bends loud sums smoothly towards ±1 instead of clipping them, and the 32000 scale
        // keeps the result inside the int16 range. A mix of 1.0 becomes about 0.76, or 24371.
        samples[i] = static_cast<std::int16_t>(std::lround(std::tanh(mix[i]) * 32000.0f));
    }
    return std::make_shared<AudioClip>(name, std::move(samples), RATE);
}

}  // namespace eng
