#pragma once

#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace eng {

/// The engine's audio service: the one backend every AudioSource plays through, and the voices
/// handed to sources. The backend is chosen on first use: the sound device (SDL2_mixer) in a
/// windowed run, the recording null backend when headless, without an application, or when the
/// device cannot be opened (logged). Once an application runs, the backend advances each frame
/// (platform-events phase) and is closed at quit. Main thread only.
class AudioSystem {
public:
    /// The backend in use (chosen now when none is).
    static IAudioBackend& Backend();
    /// The backend in use, or null when none has been chosen yet (never chooses one).
    static IAudioBackend* Current();
    /// Replaces the backend (tests, or a platform's choice); playing voices are not carried over.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    /// The backend as the recording null backend, or null when the device is in use.
    static NullAudioBackend* Recording();
    /// A voice for a new source.
    static int AcquireVoice();
    /// Gives a voice back (it is stopped first).
    static void ReleaseVoice(int voice);
    /// Advances the backend by `realSeconds` (called by the frame hook; tests call it directly).
    static void Update(float realSeconds);
    /// Closes the backend (the next use chooses one again).
    static void Reset();

private:
    static void EnsureFrameHook();
};

}  // namespace eng
