/*
 * Chases the hero by setting the destination anew on each Update, and hands reach changes to the
 * brain, which decides on starting or ending attacks. Arrival is not checked here: the tracking
 * flag only says that the chase is on, from Enter until the base's Exit.
 */
#include "combat/enemies/bosses/BossActionHandler_Run_Giant.h"

#include "combat/enemies/bosses/EnemyBossBrain_Giant.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"

void BossActionHandler_Run_Giant::Initialize(EnemyBossBrain_Giant* enemyBrain, float moveSpeed,
                                             eng::Transform* playerTarget) {
    _enemyBrain = enemyBrain;
    _bossBrain = enemyBrain;
    _originalMoveSpeed = moveSpeed;
    _playerTarget = playerTarget;
}

void BossActionHandler_Run_Giant::Enter() {
    StartRunning();
    _isTrackingDestinationReach = true;
}

void BossActionHandler_Run_Giant::DetectPlayerMekeRange_Enter() {
    if (_bossBrain) _bossBrain->TryToStartAttack();
}

void BossActionHandler_Run_Giant::DetectPlayerMekeRange_Exit() {
    if (_bossBrain) _bossBrain->TryToEndAttack();
}

void BossActionHandler_Run_Giant::Update() {
    if (!_isTrackingDestinationReach || !AgentUsable()) return;
    eng::Transform* hero = _playerTarget.Get();
    // A true result ends the update; only a refused destination goes on to the search for nearby
    // floor.
    if (hero == nullptr || _agentComponent->SetDestination(hero->GetPosition())) return;
    // The hero stands on the wall, off the field's mesh: the giant makes for the nearest floor to him.
    eng::NavMeshHit hit;
    // With no mesh within 10 units of the hero, no new destination is set in this update.
    if (eng::NavMesh::SamplePosition(hero->GetPosition(), hit, CHASE_SAMPLE_RADIUS))
        _agentComponent->SetDestination(hit.Position);
}
