#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"

// The weapon's hit box: live between two animation events, it hurts the hero at most once per activation.
class EnemyHitArea : public eng::Component {
public:
    eng::Ref<eng::CapsuleCollider> _hitAreaCollider;

    void Initialize(int damagePoints, std::function<void()> onAttackSoundAction);
    void EnableHitAreaCollider();
    void DisbaleHitAreaCollider();
    void OnTriggerEnter(eng::Collider& other) override;

    bool HitApplied() const { return _hitApplied; }
    int DamagePoints() const { return _damagePoints; }

private:
    int _damagePoints = 0;
    bool _hitApplied = false;
    std::function<void()> _onAttackSoundAction;
};
