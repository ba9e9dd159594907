/*
 * Steers a mover to a target across the ground plane. Each update derives a speed from the
 * remaining distance, then steps through the callback or, when close, teleports onto the target,
 * and finally requests the wanted facing. Initialize must come before the other calls, as they use
 * the mover unchecked. The standing checks compare against their own arguments, not the stored
 * target.
 */
#include "movement/mover/DirectionAutoMovementBrain.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "movement/mover/CharacterDirectionMovement.h"
#include "movement/utils/VectorExtensions.h"

void DirectionAutoMovementBrain::Initialize(CharacterDirectionMovement* directionMovement,
                                            PerformMoveAction performMove) {
    _directionMovement = directionMovement;
    _performMoveActionInternal = std::move(performMove);
}

void DirectionAutoMovementBrain::SetTarget(const glm::vec3& targetPosition,
                                           const glm::vec3& targetForwardRotation) {
    _targetPosition = targetPosition;
    // The target takes the mover's height, so a point above or below is approached level.
    _targetPosition.y = _directionMovement->Position().y;
    _targetForwardRotation = targetForwardRotation;
}

// With a start distance of 2 and a forward speed of 4, a distance of 1 gives factor 0.5 and speed
// 2 before the multiplier. The lower bound keeps the mover from creeping ever slower; it must not
// exceed 1, because std::clamp needs ordered bounds.
float DirectionAutoMovementBrain::CalculateSpeedBasedOnDistacne(float distance) const {
    const float factor =
        std::clamp(distance / _minDistanceToStartWalk, _directionMovement->MinMagnitude(), 1.0f);
    return factor * _directionMovement->ForwardMoveSpeed() *
           _directionMovement->MovementSpeedMultiplier().TotalMultiplier();
}

void DirectionAutoMovementBrain::UpdateMovement(float deltaTime) {
    glm::vec3 position = _directionMovement->Position();
    // Matching heights makes the offset purely horizontal, even if the mover has risen or sunk
    // since SetTarget.
    position.y = _targetPosition.y;
    const glm::vec3 toTarget = _targetPosition - position;
    const float distance = glm::length(toTarget);
    float speed = CalculateSpeedBasedOnDistacne(distance);
    if (VectorExtensions::DistanceXZ(position, _targetPosition) > _minDistanceToTeleport) {
        // A last step shorter than a frame's travel ends exactly on the target.
        if (deltaTime > 0.0f && distance < speed * deltaTime) speed = distance / deltaTime;
        // The distance is above the teleport radius here, so the division yields a unit direction.
        _performMoveActionInternal(toTarget / distance, speed, deltaTime, false);
    } else if (glm::dot(toTarget, toTarget) >= 1e-10f || _directionMovement->LastFrameSpeed() > 0.0f) {
        const eng::Transform* body = _directionMovement->RotationMesh();
        // The current facing is kept, leaving the turn to SetTargetRotation below. A mover already
        // at rest on the target skips this branch and is not teleported every update.
        _directionMovement->TeleportTo(_targetPosition, body ? body->Forward() : glm::vec3(0, 0, 1));
    }
    _directionMovement->SetTargetRotation(_targetForwardRotation);
}

bool DirectionAutoMovementBrain::IsStandingAt(const glm::vec3& position) const {
    return VectorExtensions::SquareDistanceXZ(_directionMovement->Position(), position) <=
           _minDistanceToTeleport * _minDistanceToTeleport;
}

bool DirectionAutoMovementBrain::IsStandingAtAndFacing(const glm::vec3& position,
                                                       const glm::vec3& targetForwardRotation) const {
    const eng::Transform* body = _directionMovement->RotationMesh();
    const glm::vec3 forward = body ? body->Forward() : glm::vec3(0, 0, 1);
    const float lengths = glm::length(forward) * glm::length(targetForwardRotation);
    bool facing = true;  // vectors too short to measure count as facing
    if (lengths > 1e-15f) {
        // Rounding can push the quotient just past 1, where acos would return NaN.
        const float cosine = std::clamp(glm::dot(forward, targetForwardRotation) / lengths, -1.0f, 1.0f);
        facing = std::acos(cosine) * 57.29578f < _minAngleToMatchDirections;
    }
    return facing && IsStandingAt(position);
}
