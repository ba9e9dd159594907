/*
 * Steers an enemy's navigation agent towards a target that is chosen again on each update: the
 * point near the wall, or the player once the enemy is on the wall. Enter and Exit switch the
 * agent on and off together with the animation and the active flag that gates Update. Knockback
 * moves the same transform by tween, so the agent is stopped for as long as the push lasts.
 * Pausing, resuming and knockback therefore share the agent's stopped flag and have to agree on
 * it.
 */
#include "combat/enemies/handlers/EnemyActionHandler_Run.h"

#include "combat/enemies/EnemyMasterBrain.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/tween/TransformTweens.h"

void EnemyActionHandler_Run::Initialize(EnemyMasterBrain* enemyBrain, float moveSpeed,
                                        eng::Transform* pointNearWall, eng::Transform* playerTarget) {
    _isOnWall = false;
    _isHandlerActive = false;
    _originalMoveSpeed = moveSpeed;
    _enemyBrain = enemyBrain;
    _pointNearWall = pointNearWall;
    _playerTarget = playerTarget;
    if (eng::NavMeshAgent* agent = _agentComponent.Get()) agent->SetSpeed(moveSpeed);
}

void EnemyActionHandler_Run::Enter() {
    _isHandlerActive = true;
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Run(true);
    EnableNavmeshAgentLogic();
}

void EnemyActionHandler_Run::Exit() {
    _isHandlerActive = false;
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Run(false);
    DisableNavmeshAgentLogic();
}

void EnemyActionHandler_Run::PauseHandler() {
    if (eng::NavMeshAgent* agent = _agentComponent.Get()) {
        // Saved before the velocity is zeroed below, so that ResumeHandler can give it back.
        _velocityBeforePause = agent->GetVelocity();
        if (agent->IsEnabled() && agent->IsOnNavMesh()) agent->SetIsStopped(true);
        agent->SetVelocity(glm::vec3(0.0f));
    }
    if (_knockbackTween) _knockbackTween->Pause();
}

void EnemyActionHandler_Run::ResumeHandler() {
    if (eng::NavMeshAgent* agent = _agentComponent.Get()) {
        // A push still under way keeps the agent stopped until it ends.
        const bool pushed = _knockbackTween && _knockbackTween->IsActive();
        if (agent->IsEnabled() && agent->IsOnNavMesh() && !pushed) agent->SetIsStopped(false);
        agent->SetVelocity(_velocityBeforePause);
    }
    if (_knockbackTween) _knockbackTween->Play();
}

void EnemyActionHandler_Run::DetectPlayerMekeRange_Enter() {
    if (_enemyBrain) _enemyBrain->TryToStartAttack();
}

void EnemyActionHandler_Run::DetectPlayerMekeRange_Exit() {
    if (_enemyBrain) _enemyBrain->TryToEndAttack();
}

void EnemyActionHandler_Run::ModifyMovementSpeed(float speedMultiplyer) {
    // Scales the original speed, not the current one, so repeated calls do not add up: with an
    // original speed of 4, calling this twice with 0.5 leaves 2 both times.
    if (eng::NavMeshAgent* agent = _agentComponent.Get())
        agent->SetSpeed(_originalMoveSpeed * speedMultiplyer);
}

void EnemyActionHandler_Run::ReturnOriginalSpeed() {
    if (eng::NavMeshAgent* agent = _agentComponent.Get()) agent->SetSpeed(_originalMoveSpeed);
}

void EnemyActionHandler_Run::ApplyKnockback(float knockbackDistance, float duration) {
    // An enemy on the wall is not pushed at all.
    if (_isOnWall) return;
    eng::NavMeshAgent* agent = _agentComponent.Get();
    eng::Transform& moved = agent ? agent->GetTransform() : GetTransform();
    // Two pushes on one agent would fight over its transform: the new one takes over from where the old
    // one has got to.
    if (_knockbackTween) _knockbackTween->Kill();
    _knockbackTween = nullptr;
    if (agent && agent->IsEnabled() && agent->IsOnNavMesh()) agent->SetIsStopped(true);
    // Backwards along the facing: an enemy at z = 10 facing +z and pushed by 3 ends at z = 7. The
    // target is fixed here, so turning during the push does not bend it.
    const glm::vec3 target = moved.GetPosition() - moved.Forward() * knockbackDistance;
    auto tween = eng::TransformTweens::Move(moved, target, duration);
    eng::Ref<EnemyActionHandler_Run> self(this);
    tween->OnComplete([self] {
        EnemyActionHandler_Run* handler = self.Get();
        if (handler == nullptr) return;
        // Cleared before the agent is released, so a later ResumeHandler sees no push under way.
        handler->_knockbackTween = nullptr;
        eng::NavMeshAgent* pushed = handler->_agentComponent.Get();
        // Checked again because Exit may have disabled the agent during the push.
        if (pushed && pushed->IsEnabled() && pushed->IsOnNavMesh()) pushed->SetIsStopped(false);
    });
    _knockbackTween = tween;
}

void EnemyActionHandler_Run::EnableNavmeshAgentLogic() {
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent == nullptr) return;
    agent->SetEnabled(true);
    if (agent->IsEnabled() && agent->IsOnNavMesh()) agent->SetIsStopped(false);
}

void EnemyActionHandler_Run::DisableNavmeshAgentLogic() {
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent == nullptr) return;
    // Velocity and stop flag come before disabling: once the agent is disabled, the check on the
    // next line would fail and the stop would be skipped.
    agent->SetVelocity(glm::vec3(0.0f));
    if (agent->IsEnabled() && agent->IsOnNavMesh()) agent->SetIsStopped(true);
    agent->SetEnabled(false);
}

void EnemyActionHandler_Run::UpdateTargetToMoveTo() {
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent == nullptr || !agent->IsEnabled() || !agent->IsOnNavMesh()) return;
    eng::Transform* target = _isOnWall ? _playerTarget.Get() : _pointNearWall.Get();
    if (target == nullptr) return;
    const glm::vec3 wanted = target->GetPosition();
    // Remembers the last target that was refused and the floor point found for it. While the
    // target stays put, this avoids a failing request and a mesh search on every update; as soon
    // as it moves, the comparison fails and it is tried afresh.
    if (_hasOffMeshTarget && wanted == _offMeshTarget) {
        agent->SetDestination(_offMeshResolved);
        return;
    }
    if (agent->SetDestination(wanted)) {
        _hasOffMeshTarget = false;
        return;
    }
    // A target off the mesh (a summoned unit's point inside the wall): the nearest floor to it.
    eng::NavMeshHit hit;
    // With no floor within the radius nothing is remembered, so the search runs again on the next
    // update.
    if (!eng::NavMesh::SamplePosition(wanted, hit, OFF_MESH_TARGET_RADIUS)) return;
    _hasOffMeshTarget = true;
    _offMeshTarget = wanted;
    _offMeshResolved = hit.Position;
    agent->SetDestination(hit.Position);
}

void EnemyActionHandler_Run::Update() {
    if (_isHandlerActive) UpdateTargetToMoveTo();
}
