/*
 * Declares the train's run activity, which works on a NavMeshAgent set from outside. Initialize
 * must come before Enter, because the target point is empty until then.
 */
#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

class EnemyTrainBrain;

// The siege train's only activity: rolling along the navigation mesh to its point near the wall.
class EnemyActionHandler_TrainRun : public eng::Component, public IEnemyActionHandler {
public:
    eng::Ref<eng::NavMeshAgent> _agentComponent;

    void Initialize(EnemyTrainBrain* enemyBrain, float moveSpeed, eng::Transform* pointNearWall);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override;
    void ResumeHandler() override;
    // Both range hooks are empty: the player coming near does not change how the train rolls.
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}

    void EnableNavmeshAgentLogic();
    void DisableNavmeshAgentLogic();
    // The speed given to Initialize, whatever the agent's speed has become since.
    float OriginalMoveSpeed() const { return _originalMoveSpeed; }

private:
    EnemyTrainBrain* _enemyBrain = nullptr;
    eng::Ref<eng::Transform> _pointNearWall;
    // Written by PauseHandler and read by ResumeHandler.
    glm::vec3 _velocityBeforePause{0.0f};
    float _originalMoveSpeed = 0.0f;
};
