#pragma once

#include "engine/audio/AudioClip.h"

// The click sound of a toggle, through the audio service when the scene has one.
class ToggleSound {
public:
    static void Play(const eng::AudioClipPtr& clip);
};
