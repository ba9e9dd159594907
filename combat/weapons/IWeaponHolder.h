#pragma once

#include <glm/vec3.hpp>

#include "frame/audio/WeaponType.h"

namespace eng {
class Transform;
}

// What the hero's weapon and its handler need of the hero that carries them.
class IWeaponHolder {
public:
    virtual ~IWeaponHolder() = default;
    virtual WeaponType CurrentWeaponType() const = 0;
    virtual void GiveHealthLifeDrain(int healthIncome) = 0;
    // The equipped items' factors on the fire and electric shot chances (1 without such items).
    virtual float ItemsChanceFactor_FireShot() const = 0;
    virtual float ItemsChanceFactor_ElectricShot() const = 0;

    virtual glm::vec3 HolderPosition() const = 0;
    virtual void SetLookAtTarget(eng::Transform* target) = 0;
    virtual void RemoveLookToTarget() = 0;
    // Starts the shot animation, whose shoot event comes back as the handler's TryToShoot.
    virtual void StartShootLogic() = 0;
};
