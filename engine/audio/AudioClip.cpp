/*
 * Holds mono 16-bit samples and serializes them as a WAV file in memory. ToWav computes the full
 * size first, then WavWriter fills the buffer strictly front to back, so the order of the calls is
 * the file layout.
 */
#include "engine/audio/AudioClip.h"

namespace eng {

namespace {

// Little-endian writer into a buffer sized up front.
class WavWriter {
public:
    // Writes are not bounds-checked, so `size` must cover everything written later.
    explicit WavWriter(std::size_t size) : _bytes(size, 0) {}
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) _bytes[_at++] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
    }
    void U16(std::uint16_t v) {
        _bytes[_at++] = static_cast<std::uint8_t>(v & 0xFF);
        _bytes[_at++] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) _bytes[_at++] = static_cast<std::uint8_t>(tag[i]);
    }
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    std::vector<std::uint8_t> _bytes;
    std::size_t _at = 0;
};

}  // namespace

// A zero or negative rate falls back to the default, which also keeps Length() from dividing by
// zero.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _sampleRate(sampleRate > 0 ? sampleRate : DEFAULT_SAMPLE_RATE) {}

float AudioClip::Length() const {
    return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate);
}

std::vector<std::uint8_t> AudioClip::ToWav() const {
    const auto dataBytes = static_cast<std::uint32_t>(_samples.size() * sizeof(std::int16_t));
    // The 44 header bytes are 12 for RIFF/WAVE, 24 for the fmt chunk and 8 for the data chunk's
    // tag and size.
    WavWriter out(44 + static_cast<std::size_t>(dataBytes));
    out.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36.
    out.U32(36 + dataBytes);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(16);
    out.U16(1);  // PCM
    out.U16(1);  // mono
    out.U32(static_cast<std::uint32_t>(_sampleRate));
    // Bytes per second: 44100 samples of 2 bytes give 88200.
    out.U32(static_cast<std::uint32_t>(_sampleRate) * 2);
    out.U16(2);
    out.U16(16);
    out.Tag("data");
    out.U32(dataBytes);
    for (std::int16_t s : _samples) out.U16(static_cast<std::uint16_t>(s));
    return out.Take();
}

}  // namespace eng
