#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CharacterMovementBase;

// The point the follow camera tracks: it runs ahead of the character along its move direction.
class CameraGhostTarget : public eng::Component {
public:
    float _maxOffsetFromMoveDirection = 5.0f;
    float _smoothTime = 1.0f;
    float _moveToTargetSpeed = 2.5f;
    glm::vec3 _additionalOffset{0.0f, 1.0f, 0.0f};

    bool HasTarget() const { return _moveTarget.Get() != nullptr; }
    glm::vec3 Position() const;
    CharacterMovementBase* MoveTarget() const { return _moveTarget.Get(); }
    const glm::vec3& CurrentTargetPosition() const { return _currentTargetPosition; }

    void SetTarget(CharacterMovementBase* movement);
    void UpdatePosition(float deltaTime);
    // At the character (plus the fixed offset) at once, without the lead.
    void TeleportToTarget();

private:
    eng::Ref<CharacterMovementBase> _moveTarget;
    glm::vec3 _currentTargetPosition{0.0f};
    glm::vec3 _velocity{0.0f};
};
