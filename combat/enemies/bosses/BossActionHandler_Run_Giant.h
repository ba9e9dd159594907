#pragma once

#include "combat/enemies/bosses/BossRunHandlerBase.h"
#include "engine/core/Transform.h"

class EnemyBossBrain_Giant;

// The giant chases the hero; the hero coming into or out of its reach starts or ends its punches.
class BossActionHandler_Run_Giant : public BossRunHandlerBase {
public:
    static constexpr float CHASE_SAMPLE_RADIUS = 10.0f;

    void Initialize(EnemyBossBrain_Giant* enemyBrain, float moveSpeed, eng::Transform* playerTarget);
    void Enter() override;
    void DetectPlayerMekeRange_Enter() override;
    void DetectPlayerMekeRange_Exit() override;

protected:
    void Update() override;

private:
    EnemyBossBrain_Giant* _bossBrain = nullptr;
    eng::Ref<eng::Transform> _playerTarget;
};
