#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/AudioClip.h"

// Sounds of the siege objects through the audio manager; an unset clip plays nothing.
class SiegeSounds {
public:
    SiegeSounds() = delete;

    static void Play(const eng::AudioClipPtr& clip);
    static void Stop(const eng::AudioClipPtr& clip);
    static void PlayRandom(const std::vector<eng::AudioClipPtr>& clips);
    /// The index PlayRandom picks among `count` clips (0 when there are none).
    static std::size_t RandomIndex(std::size_t count);
};
