/*
 * Drives the train's navigation agent towards a point near the wall. Initialize supplies speed and
 * target, Enter switches the agent on and sends it off, and Exit stops it and switches it off.
 * Pausing leaves the agent enabled and keeps its velocity for the resume.
 */
#include "combat/siege/EnemyActionHandler_TrainRun.h"

void EnemyActionHandler_TrainRun::Initialize(EnemyTrainBrain* enemyBrain, float moveSpeed,
                                             eng::Transform* pointNearWall) {
    _enemyBrain = enemyBrain;
    _pointNearWall = pointNearWall;
    _originalMoveSpeed = moveSpeed;
    if (eng::NavMeshAgent* agent = _agentComponent.Get()) agent->SetSpeed(moveSpeed);
}

void EnemyActionHandler_TrainRun::Enter() {
    EnableNavmeshAgentLogic();
    eng::NavMeshAgent* agent = _agentComponent.Get();
    // Enabling may still leave the agent off the mesh, so this is tested again before a
    // destination is set.
    if (agent != nullptr && agent->IsOnNavMesh())
        if (eng::Transform* point = _pointNearWall.Get()) agent->SetDestination(point->GetPosition());
}

void EnemyActionHandler_TrainRun::Exit() {
    DisableNavmeshAgentLogic();
}

void EnemyActionHandler_TrainRun::EnableNavmeshAgentLogic() {
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent == nullptr) return;
    agent->SetEnabled(true);
    // An agent enabled before the spawner moved the train to its spawn point missed the mesh there and
    // stays off it: the train would never leave and its wave never end. Place it where it now stands.
    if (!agent->IsOnNavMesh()) agent->Warp(agent->GetTransform().GetPosition());
    if (agent->IsOnNavMesh()) agent->SetIsStopped(false);
}

void EnemyActionHandler_TrainRun::DisableNavmeshAgentLogic() {
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent == nullptr) return;
    agent->SetVelocity(glm::vec3(0.0f));
    // Stopping comes before disabling, since the stop is only issued to an enabled agent on the
    // mesh.
    if (agent->IsEnabled() && agent->IsOnNavMesh()) agent->SetIsStopped(true);
    agent->SetEnabled(false);
}

void EnemyActionHandler_TrainRun::PauseHandler() {
    eng::NavMeshAgent* agent = _agentComponent.Get();
    if (agent == nullptr || !agent->IsEnabled() || !agent->IsOnNavMesh()) return;
    // Read before the lines below zero it; ResumeHandler gives this value back so the train does
    // not have to speed up from rest.
    _velocityBeforePause = agent->GetVelocity();
    agent->SetIsStopped(true);
    agent->SetVelocity(glm::vec3(0.0f));
}

void EnemyActionHandler_TrainRun::ResumeHandler() {
    eng::NavMeshAgent* agent = _agentComponent.Get();
    // The same conditions as for the pause, so an agent switched off by Exit is not set moving by
    // a resume.
    if (agent == nullptr || !agent->IsEnabled() || !agent->IsOnNavMesh()) return;
    agent->SetIsStopped(false);
    agent->SetVelocity(_velocityBeforePause);
}
