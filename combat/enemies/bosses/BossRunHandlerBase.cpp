/*
 * Handles the agent for every boss run: StartRunning frees it, Exit stops and disables it, and
 * pauses hold it with its velocity kept. Derived handlers set the destination and ask HasArrived.
 */
#include "combat/enemies/bosses/BossRunHandlerBase.h"

#include "combat/enemies/bosses/BossBrainBase.h"

bool BossRunHandlerBase::AgentUsable() const {
    const eng::NavMeshAgent* agent = _agentComponent.Get();
    return agent != nullptr && agent->IsEnabled() && agent->IsOnNavMesh();
}

void BossRunHandlerBase::StartRunning() {
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Run(true);
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent == nullptr) return;
    // Enabled first, since AgentUsable is false for a disabled agent and the stop flag would stay
    // set.
    agent->SetEnabled(true);
    if (AgentUsable()) agent->SetIsStopped(false);
}

void BossRunHandlerBase::Exit() {
    _isTrackingDestinationReach = false;
    if (_enemyBrain) _enemyBrain->LaunchAnimation_Run(false);
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent == nullptr) return;
    agent->SetVelocity(glm::vec3(0.0f));
    // Stopped before it is disabled; in the other order AgentUsable would fail and the stop would
    // be skipped.
    if (AgentUsable()) agent->SetIsStopped(true);
    agent->SetEnabled(false);
}

void BossRunHandlerBase::PauseHandler() {
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent == nullptr) return;
    // Read before the velocity is zeroed, or resuming would start from a standstill.
    _velocityBeforePause = agent->GetVelocity();
    if (AgentUsable()) agent->SetIsStopped(true);
    agent->SetVelocity(glm::vec3(0.0f));
}

void BossRunHandlerBase::ResumeHandler() {
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent == nullptr) return;
    if (AgentUsable()) agent->SetIsStopped(false);
    agent->SetVelocity(_velocityBeforePause);
}

void BossRunHandlerBase::ModifyMovementSpeed(float multiplier) {
    // Works from the original speed, so 4.0 at 0.5 is 2.0 however often it is called.
    if (eng::NavMeshAgent* agent = _agentComponent.Get()) agent->SetSpeed(_originalMoveSpeed * multiplier);
}

void BossRunHandlerBase::ReturnOriginalSpeed() {
    if (eng::NavMeshAgent* agent = _agentComponent.Get()) agent->SetSpeed(_originalMoveSpeed);
}

bool BossRunHandlerBase::HasArrived() const {
    if (!AgentUsable()) return false;
    const eng::NavMeshAgent* agent = _agentComponent.Get();
    // Being near is not enough: with a stopping distance of 0.5 and 0.3 left, a boss still moving
    // along its path has not arrived.
    return !agent->PathPending() && agent->RemainingDistance() <= agent->GetStoppingDistance() &&
           (!agent->HasPath() || agent->GetVelocity() == glm::vec3(0.0f));
}
