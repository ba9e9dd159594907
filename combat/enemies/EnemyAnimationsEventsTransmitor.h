#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Ref.h"

class EnemyActionHandler_AttackMele;
class EnemyActionHandler_ProjectileThrow;
class EnemyActionHandler_Shooter;

// On the enemy's animated model: passes the clips' events to the handlers set on it.
class EnemyAnimationsEventsTransmitor : public eng::AnimationEventReceiver {
public:
    eng::Ref<EnemyActionHandler_AttackMele> _attackHandler;
    eng::Ref<EnemyActionHandler_ProjectileThrow> _projectileThrowConfig;
    eng::Ref<EnemyActionHandler_Shooter> _shooterHandler;

    void AnimationEvent_ActivateHitbox();
    void AnimationEvent_HideHitbox();
    void AnimationEvent_TriggerAnimationEnd();
    void AnimationEvent_ThrowProjectile();

protected:
    void Awake() override;
};
