/*
 * Sends the boss to one point per Enter and reports to the brain once on arrival. Enter picks the
 * point and starts tracking; Update waits for the arrival and stops tracking.
 */
#include "combat/enemies/bosses/BossActionHandler_Run.h"

#include "combat/enemies/bosses/EnemyBossBrain.h"
#include "engine/core/Log.h"
#include "frame/extensions/RandomElementFromList.h"

void BossActionHandler_Run::Initialize(EnemyBossBrain* enemyBrain, float moveSpeed,
                                       const std::vector<eng::Ref<eng::Transform>>& availablePointsToVisit,
                                       eng::Transform* firstPoint) {
    _enemyBrain = enemyBrain;
    _bossBrain = enemyBrain;
    _originalMoveSpeed = moveSpeed;
    _availablePointsToVisit = availablePointsToVisit;
    _firstMainPoint = firstPoint;
    _currentMoveToPoint = nullptr;
    _isMainPointVisited = false;
}

// With points A, B and C and B current, the draw is between A and C. A main point missing from the
// list is visited once and not drawn again.
eng::Transform* BossActionHandler_Run::PickNextPoint() {
    if (!_isMainPointVisited) {
        _isMainPointVisited = true;
        _currentMoveToPoint = _firstMainPoint;
        return _currentMoveToPoint.Get();
    }
    eng::Transform* current = _currentMoveToPoint.Get();
    // Drawing "again while it is the current point" never ends when no other point exists.
    std::vector<eng::Transform*> others;
    for (const auto& point : _availablePointsToVisit)
        if (point.Get() != nullptr && point.Get() != current) others.push_back(point.Get());
    if (others.empty()) {
        if (!_warnedNoOtherPoint) eng::Log::Warning("Barrel thrower has no other point to go to: it stays");
        _warnedNoOtherPoint = true;
        // Returning the current point still gives Enter a destination, so the arrival is reported
        // and the boss's cycle goes on.
        return current;
    }
    _currentMoveToPoint = RandomElementFromList::GetRandomElement(others);
    return _currentMoveToPoint.Get();
}

void BossActionHandler_Run::Enter() {
    StartRunning();
    eng::Transform* target = PickNextPoint();
    if (target != nullptr && AgentUsable()) _agentComponent->SetDestination(target->GetPosition());
    _isTrackingDestinationReach = true;
}

void BossActionHandler_Run::Update() {
    if (!_isTrackingDestinationReach || !HasArrived()) return;
    // Cleared before the call: the brain may switch handlers inside it, and clearing afterwards
    // would wipe the tracking a new Enter had set.
    _isTrackingDestinationReach = false;
    if (_bossBrain) _bossBrain->AfterBossReachedTargetPoint();
}
