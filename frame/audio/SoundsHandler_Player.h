#pragma once

#include "frame/audio/SoundsHandler.h"

// The hero's sounds: a character's, plus the life-drain sound.
class SoundsHandler_Player : public SoundsHandler {
public:
    void PlayLifeDrainSound() { PlaySound(_lifeStealSound); }

    // Scene wiring.
    void SetLifeStealSound(eng::AudioClipPtr sound) { _lifeStealSound = std::move(sound); }

private:
    eng::AudioClipPtr _lifeStealSound;
};
