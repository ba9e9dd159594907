/*
 * Runs the wizard to its main point and tells the brain once when it gets there; each Enter heads
 * for the same point.
 */
#include "combat/enemies/bosses/BossActionHandler_Run_Wizzard.h"

#include "combat/enemies/bosses/EnemyBossBrain_Wizzard.h"

void BossActionHandler_Run_Wizzard::Initialize(EnemyBossBrain_Wizzard* enemyBrain, float moveSpeed,
                                               eng::Transform* firstPoint) {
    _enemyBrain = enemyBrain;
    _bossBrain = enemyBrain;
    _originalMoveSpeed = moveSpeed;
    _firstMainPoint = firstPoint;
}

void BossActionHandler_Run_Wizzard::Enter() {
    StartRunning();
    _currentMoveToPoint = _firstMainPoint;
    if (eng::Transform* target = _currentMoveToPoint.Get(); target && AgentUsable())
        _agentComponent->SetDestination(target->GetPosition());
    _isTrackingDestinationReach = true;
}

void BossActionHandler_Run_Wizzard::Update() {
    if (!_isTrackingDestinationReach || !HasArrived()) return;
    // Tracking ends before the brain is told, so a handler switch made inside that call cannot
    // have its own tracking undone afterwards.
    _isTrackingDestinationReach = false;
    if (_bossBrain) _bossBrain->AfterBossReachedTargetPoint();
}
