/*
 * Smooths the follow point in two stages. An inner point runs at limited speed toward a spot ahead
 * of the character, and the transform is then damped toward that inner point, so a sudden turn
 * reaches the camera softly.
 */
#include "movement/camera/CameraGhostTarget.h"

#include <glm/geometric.hpp>

#include "engine/core/SmoothDamp.h"
#include "engine/core/Transform.h"
#include "movement/mover/CharacterMovementBase.h"

glm::vec3 CameraGhostTarget::Position() const {
    return GetTransform().GetPosition();
}

void CameraGhostTarget::SetTarget(CharacterMovementBase* movement) {
    _moveTarget = movement;
}

void CameraGhostTarget::UpdatePosition(float deltaTime) {
    CharacterMovementBase* target = _moveTarget.Get();
    if (target == nullptr) return;
    const glm::vec3 direction = target->MoveDirection();
    const float length = glm::length(direction);
    // A direction near zero gives no lead and avoids dividing by its length.
    const glm::vec3 lead = length > 1e-5f ? direction / length : glm::vec3(0.0f);
    // With the defaults, a character at the origin moving along +x gives the aim (5, 1, 0).
    const glm::vec3 aim = target->Position() + lead * _maxOffsetFromMoveDirection + _additionalOffset;
    const glm::vec3 toAim = aim - _currentTargetPosition;
    const float distance = glm::length(toAim);
    const float step = _moveToTargetSpeed * deltaTime;
    _currentTargetPosition = distance <= step ? aim : _currentTargetPosition + toAim / distance * step;
    eng::Transform& own = GetTransform();
    own.SetPosition(
        eng::SmoothDamp::Step(own.GetPosition(), _currentTargetPosition, _velocity, _smoothTime, deltaTime));
}

// Both points move together; otherwise the next update would glide from the old inner point.
void CameraGhostTarget::TeleportToTarget() {
    CharacterMovementBase* target = _moveTarget.Get();
    if (target == nullptr) return;
    _currentTargetPosition = target->Position() + _additionalOffset;
    GetTransform().SetPosition(_currentTargetPosition);
}
