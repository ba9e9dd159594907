#pragma once

#include "frame/audio/WeaponType.h"

// What the hero's weapon needs of the hero that carries it.
class IWeaponHolder {
public:
    virtual ~IWeaponHolder() = default;
    virtual WeaponType CurrentWeaponType() const = 0;
    virtual void GiveHealthLifeDrain(int healthIncome) = 0;
    // The equipped items' factors on the fire and electric shot chances (1 without such items).
    virtual float ItemsChanceFactor_FireShot() const = 0;
    virtual float ItemsChanceFactor_ElectricShot() const = 0;
};
