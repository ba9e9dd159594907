#pragma once

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class EnemyBossBrain;
class IEnemyProjectileThrower;

// The barrel thrower's throw; its animation shows the barrel, launches it and ends the cycle.
class BossActionHandler_ProjectileThrow : public eng::Component, public IEnemyActionHandler {
public:
    // The boss's launcher (a component carrying IEnemyProjectileThrower).
    eng::Ref<eng::Component> _projectileThrowConfig;

    void Initialize(EnemyBossBrain* enemyBrain, eng::Transform* player);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override {}  // the flight pauses itself
    void ResumeHandler() override {}
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}

    void ActivateBarrelInHand();
    void LaunchBossProjectile();
    IEnemyProjectileThrower* Thrower() const;

private:
    EnemyBossBrain* _enemyBrain = nullptr;
};
