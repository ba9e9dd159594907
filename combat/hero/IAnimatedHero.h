#pragma once

#include "frame/audio/WeaponType.h"

// What the hero's animation driver needs of the hero.
class IAnimatedHero {
public:
    virtual ~IAnimatedHero() = default;
    virtual WeaponType CurrentWeaponType() const = 0;
    // The shoot event of the shot clip: the volley leaves and the attack sound plays.
    virtual void LaunchShootAction() = 0;
};
