#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "frame/audio/SoundByWeaponType.h"

// Configuration asset of one character's sounds.
class SoundHandlerConfig {
public:
    // The asset described by `json` (clip names of GameSoundsLibrary; unknown names give null clips).
    static std::shared_ptr<SoundHandlerConfig> FromJson(const nlohmann::json& json);

    std::vector<eng::AudioClipPtr> AttackSounds;
    std::vector<SoundByWeaponType> AttacksByType;
    std::vector<SoundByWeaponType> HitSounds;
    std::vector<eng::AudioClipPtr> DeathSounds;
};
