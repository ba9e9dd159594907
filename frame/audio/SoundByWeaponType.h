#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "frame/audio/AudioClipJsonValue.h"
#include "frame/audio/WeaponType.h"

// Clips of one weapon type (serves both the attack and the hit lists).
struct SoundByWeaponType {
    ::WeaponType WeaponType = ::WeaponType::General;
    std::vector<eng::AudioClipPtr> AttackSounds;

    template <typename F>
    static void DescribeFields(F& field) {
        field("WeaponType", &SoundByWeaponType::WeaponType);
        field("AttackSounds", &SoundByWeaponType::AttackSounds);
    }
};
