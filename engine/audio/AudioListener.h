#pragma once

namespace eng {

/// The listener: one global volume that every sound is multiplied by.
class AudioListener {
public:
    /// The global volume in [0, 1] (1 at start-up).
    static float Volume();
    /// Sets the global volume, clamped to [0, 1]; applies at once to what plays.
    static void SetVolume(float volume);
};

}  // namespace eng
