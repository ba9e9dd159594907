/*
 * Holds one character's clip lists, which SoundsHandler reads when it plays a sound.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "frame/audio/AudioClipJsonValue.h"
#include "frame/audio/SoundByWeaponType.h"

// Configuration asset of one character's sounds (clips by their GameSoundsLibrary names).
class SoundHandlerConfig {
public:
    std::vector<eng::AudioClipPtr> AttackSounds;
    // Searched by weapon type, first match wins; AttackSounds above serves attacks played without
    // a type.
    std::vector<SoundByWeaponType> AttacksByType;
    // The clips sit in each entry's AttackSounds member, although here they are hit sounds.
    std::vector<SoundByWeaponType> HitSounds;
    std::vector<eng::AudioClipPtr> DeathSounds;

    template <typename F>
    static void DescribeFields(F& field) {
        // SoundHandlerConfig::FromJson reads these same key names, so a renamed key must change in
        // both places.
        field("AttackSounds", &SoundHandlerConfig::AttackSounds);
        field("AttacksByType", &SoundHandlerConfig::AttacksByType);
        field("HitSounds", &SoundHandlerConfig::HitSounds);
        field("DeathSounds", &SoundHandlerConfig::DeathSounds);
    }
};
