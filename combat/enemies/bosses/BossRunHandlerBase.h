#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

class BossBrainBase;

// A boss on its feet: the agent let go on Enter, held on Exit and through pauses; its speed is the base
// of slow-downs. The kind decides where it goes.
class BossRunHandlerBase : public eng::Component, public IEnemyActionHandler {
public:
    eng::Ref<eng::NavMeshAgent> _agentComponent;

    void Exit() override;
    void PauseHandler() override;
    void ResumeHandler() override;
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}

    void ModifyMovementSpeed(float multiplier);
    void ReturnOriginalSpeed();

    float OriginalMoveSpeed() const { return _originalMoveSpeed; }
    bool IsTracking() const { return _isTrackingDestinationReach; }

protected:
    // "isRunning" on, the agent enabled and, when that worked, moving.
    void StartRunning();
    // The agent has no path pending, is within its stopping distance, and has no path or no velocity.
    bool HasArrived() const;
    bool AgentUsable() const;

    BossBrainBase* _enemyBrain = nullptr;
    glm::vec3 _velocityBeforePause{0.0f};
    float _originalMoveSpeed = 0.0f;
    bool _isTrackingDestinationReach = false;
};
