/*
 * Maps each voice number straight to the mixer channel of the same number and grows the channel
 * count when a higher voice turns up. Play turns the clip into a mixer chunk once, through its WAV
 * bytes, and stores the chunk on the clip for later plays. The constructor and destructor pair the
 * opening and closing of the audio subsystem and the mixer.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {

int ToMixerVolume(float volume) {
    // Maps [0, 1] to the mixer's 0 to 128, clamped and rounded: 0.5 gives 64, and 1.7 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* ChunkOf(const AudioClip& clip) {
    if (clip.BackendData()) return static_cast<Mix_Chunk*>(clip.BackendData().get());
    const std::vector<std::uint8_t> wav = clip.ToWav();
    // The final 1 lets the mixer close the stream. The chunk gets its own sample memory, so the
    // bytes in wav need to live only until this call returns.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::Error("Audio: cannot load clip " + clip.Name() + ": " + Mix_GetError());
        return nullptr;
    }
    clip.SetBackendData(std::shared_ptr<void>(chunk, [](void* c) {
        // The mixer may already be closed when the last clip goes; a chunk then only needs its memory back.
        Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
    }));
    return chunk;
}

}  // namespace

SdlMixerAudioBackend::SdlMixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("SDL audio: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(AudioClip::DEFAULT_SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the subsystem is shut, as later SDL calls may change the error text.
        const std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("SDL_mixer: " + error);
    }
    _channels = Mix_AllocateChannels(16);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioBackend::EnsureChannels(int voice) {
    if (voice < _channels) return;
    // At least doubles, so that voices arriving one by one seldom reallocate: with 16 channels,
    // voice 16 gives 32 and voice 40 gives 41.
    _channels = Mix_AllocateChannels(std::max(voice + 1, _channels * 2));
}

void SdlMixerAudioBackend::Play(int voice, const AudioClip& clip, float volume, bool loop) {
    if (voice < 0) return;
    EnsureChannels(voice);
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    Mix_Volume(voice, ToMixerVolume(volume));
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("Audio: cannot play " + clip.Name() + ": " + Mix_GetError());
    }
}

void SdlMixerAudioBackend::Stop(int voice) {
    if (voice >= 0 && voice < _channels) Mix_HaltChannel(voice);
}

void SdlMixerAudioBackend::SetVolume(int voice, float volume) {
    if (voice < 0) return;
    EnsureChannels(voice);
    Mix_Volume(voice, ToMixerVolume(volume));
}

bool SdlMixerAudioBackend::IsPlaying(int voice) const {
    return voice >= 0 && voice < _channels && Mix_Playing(voice) != 0;
}

void SdlMixerAudioBackend::SetMasterVolume(float volume) {
    Mix_MasterVolume(ToMixerVolume(volume));
}

// Nothing to advance: the mixer plays on its own audio thread.
void SdlMixerAudioBackend::Update(float) {}

}  // namespace eng
