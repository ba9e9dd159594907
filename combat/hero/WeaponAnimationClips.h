#pragma once

#include <string>
#include <vector>

#include "frame/audio/WeaponType.h"

// The animator state names of one weapon kind.
struct WeaponAnimationClips {
    ::WeaponType WeaponType = ::WeaponType::Bow;
    std::string Idle;
    std::string Run;
    std::vector<std::string> Shoot;  // one is picked per shot
};
