#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// A sound: mono 16-bit samples at a sample rate, with a name. Clips are shared (std::shared_ptr)
/// and immutable once made; an audio backend may attach its own decoded copy.
class AudioClip {
public:
    /// The rate every synthesized clip uses.
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    /// A clip named `name` holding `samples` at `sampleRate` samples per second.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = DEFAULT_SAMPLE_RATE);

    /// The clip's name (what logs and the recording backend show).
    const std::string& Name() const { return _name; }
    /// The samples, mono.
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    /// Samples per second.
    int SampleRate() const { return _sampleRate; }
    /// Length in seconds.
    float Length() const;
    /// The samples as a complete RIFF/WAVE file (PCM 16-bit mono), for backends that load files.
    std::vector<std::uint8_t> ToWav() const;

    /// Backend side: a decoded copy the backend keeps with the clip (null until it makes one).
    const std::shared_ptr<void>& BackendData() const { return _backendData; }
    /// Backend side: stores the backend's decoded copy.
    void SetBackendData(std::shared_ptr<void> data) const { _backendData = std::move(data); }

private:
    std::string _name;
    std::vector<std::int16_t> _samples;
    int _sampleRate;
    mutable std::shared_ptr<void> _backendData;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
