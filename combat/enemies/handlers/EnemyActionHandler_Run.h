#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tween.h"

class EnemyMasterBrain;

// Runs on the navigation mesh to the point near the wall, and on the wall at the hero; the handler the
// others fall back to.
class EnemyActionHandler_Run : public eng::Component, public IEnemyActionHandler {
public:
    static constexpr float OFF_MESH_TARGET_RADIUS = 10.0f;

    eng::Ref<eng::NavMeshAgent> _agentComponent;

    void Initialize(EnemyMasterBrain* enemyBrain, float moveSpeed, eng::Transform* pointNearWall,
                    eng::Transform* playerTarget);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override;
    void ResumeHandler() override;
    void DetectPlayerMekeRange_Enter() override;
    void DetectPlayerMekeRange_Exit() override;

    void NotifyThatEnemyIsOnWall() { _isOnWall = true; }
    void ModifyMovementSpeed(float speedMultiplyer);
    void ReturnOriginalSpeed();
    // Pushes the running enemy back along its facing; a new push replaces one still running.
    void ApplyKnockback(float knockbackDistance, float duration);
    void EnableNavmeshAgentLogic();
    void DisableNavmeshAgentLogic();
    void UpdateTargetToMoveTo();

    bool IsOnWall() const { return _isOnWall; }
    bool IsHandlerActive() const { return _isHandlerActive; }
    float OriginalMoveSpeed() const { return _originalMoveSpeed; }
    const eng::TweenPtr& KnockbackTween() const { return _knockbackTween; }

protected:
    void Update() override;

private:
    EnemyMasterBrain* _enemyBrain = nullptr;
    eng::Ref<eng::Transform> _pointNearWall;
    eng::Ref<eng::Transform> _playerTarget;
    bool _isOnWall = false;
    bool _isHandlerActive = false;
    glm::vec3 _velocityBeforePause{0.0f};
    float _originalMoveSpeed = 0.0f;
    eng::TweenPtr _knockbackTween;
    bool _hasOffMeshTarget = false;
    glm::vec3 _offMeshTarget{0.0f};
    glm::vec3 _offMeshResolved{0.0f};
};
