#pragma once

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class EnemyMasterBrain;
class MeleeAttackConfig;

// Swings at the hero while he is in reach, facing him; the swing's animation events drive the hit box and
// the end of each cycle.
class EnemyActionHandler_AttackMele : public eng::Component, public IEnemyActionHandler {
public:
    static constexpr float ROTATION_SPEED = 120.0f;

    eng::Ref<MeleeAttackConfig> _meleeConfig;

    void Initialize(EnemyMasterBrain* enemyBrain, eng::Transform* playerTarget, int damagePoints);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override {}
    void ResumeHandler() override {}
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}

    void ActivateHitArea();
    void HideHitArea();
    // The end of a swing: what the brain's TryToContinuePucnhing decides.
    void DetectAnimationHitCycleFinish();
    void TryToRotateTowardsPlayer();

    EnemyMasterBrain* Brain() const { return _enemyBrain; }
    bool IsHandlerActive() const { return _isHandlerActive; }

protected:
    void Update() override;

private:
    EnemyMasterBrain* _enemyBrain = nullptr;
    eng::Ref<eng::Transform> _playerTarget;
    bool _isHandlerActive = false;
};
