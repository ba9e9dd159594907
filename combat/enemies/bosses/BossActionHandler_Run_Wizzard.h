/*
 * Adds a fixed destination and an arrival report to the shared running behaviour; Initialize must
 * supply the brain, speed and point before Enter.
 */
#pragma once

#include "combat/enemies/bosses/BossRunHandlerBase.h"
#include "engine/core/Transform.h"

class EnemyBossBrain_Wizzard;

// The wizard's one run: to the field's main point.
class BossActionHandler_Run_Wizzard : public BossRunHandlerBase {
public:
    void Initialize(EnemyBossBrain_Wizzard* enemyBrain, float moveSpeed, eng::Transform* firstPoint);
    void Enter() override;

protected:
    void Update() override;

private:
    // The same object as the base's _enemyBrain, kept by its own type for the arrival call.
    EnemyBossBrain_Wizzard* _bossBrain = nullptr;
    eng::Ref<eng::Transform> _firstMainPoint;
    eng::Ref<eng::Transform> _currentMoveToPoint;
};
