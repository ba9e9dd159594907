#pragma once

#include "engine/core/Component.h"
#include "frame/audio/WeaponType.h"

// Every unit with health in a level: the hero and every enemy.
class BasicAliveUnit : public eng::Component {
public:
    int Health_Max = 0;
    int Health_Current = 0;  // may go to zero or below at the killing hit

    virtual void Die() = 0;
    virtual void AcceptDamage(int damagePoints, bool animateDamageLabel, bool isCritical, bool needSound,
                              WeaponType weaponType) = 0;
    virtual void PauseUnit() = 0;
    virtual void ResumeUnit() = 0;

    // True from the first Die on; a damage or debuff tick that reaches a dead unit does nothing.
    virtual bool IsDead() const = 0;
};
