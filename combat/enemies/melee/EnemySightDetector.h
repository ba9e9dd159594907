#pragma once

#include "engine/core/Component.h"

class IMeleeAttackConfig;
namespace eng {
class Collider;
}

// The melee reach: a trigger that reports the hero coming in and going out.
class EnemySightDetector : public eng::Component {
public:
    // `handler` lives on the same unit as this trigger.
    void Initialize(IMeleeAttackConfig* handler) { _enemyWeaponHandler = handler; }
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    IMeleeAttackConfig* _enemyWeaponHandler = nullptr;
};
