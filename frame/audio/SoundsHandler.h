#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "frame/audio/SoundHandlerConfig.h"
#include "frame/audio/WeaponType.h"

// Plays a character's sounds (attacks, hits taken, death) through the AudioManager.
class SoundsHandler : public eng::Component {
public:
    void PlayAcceptDamageSound(WeaponType weaponType);
    void PlayDeathSound();
    void PlayAttackSound();
    // A weapon type without an entry plays nothing.
    void PlayAttackSound(WeaponType weaponType);
    void PlayRandomSound(const std::vector<eng::AudioClipPtr>& sounds);
    void PlaySound(const eng::AudioClipPtr& sound);

    std::shared_ptr<SoundHandlerConfig> soundsConfig;
};
