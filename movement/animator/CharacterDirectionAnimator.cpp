/*
 * Turns the movement's last displacement into a local velocity for the animator, and picks the
 * Moving or Idle state from its length. The raw value becomes the target, and a second value
 * follows it at a limited rate, so the blend doesn't jerk.
 */
#include "movement/animator/CharacterDirectionAnimator.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "movement/mover/CharacterMovementBase.h"
#include "movement/utils/AnimatorParameters.h"

void CharacterDirectionAnimator::OnLateUpdate(float deltaTime) {
    CharacterMovementBase* movement = _actorMovement.Get();
    if (movement == nullptr) return;
    glm::vec3 velocity(0.0f);
    const float forwardSpeed = movement->ForwardMoveSpeed();
    // A movement without a forward speed has no normalised velocity: it counts as standing.
    if (movement->LastFrameSpeed() != 0.0f && forwardSpeed > 0.0f) {
        const glm::vec3 delta = movement->PositionDelta();
        velocity = glm::vec3(delta.x, 0.0f, delta.z) / forwardSpeed;
    }
    const bool moving = glm::length(glm::vec2(velocity.x, velocity.z)) > _minVelocityToReturnToIdle;
    eng::Transform* mesh = movement->RotationMesh();
    // In the mesh's own space, x and z tell sideways from forward motion whichever way the body
    // faces.
    _targetVelocity = mesh != nullptr ? mesh->InverseTransformDirection(velocity) : velocity;

    // By default, going from 0 to 1 takes 0.5 s at rate 2, and falling back to 0 about 0.17 s at
    // rate 6.
    const float maxStep = (moving ? _velocityChangeSpeed : _returnVelocitySpeed) * deltaTime;
    const glm::vec3 toTarget = _targetVelocity - _currentVelocity;
    const float distance = glm::length(toTarget);
    // Landing on the target within one step prevents overshoot and a division by zero distance.
    _currentVelocity = distance <= maxStep || distance == 0.0f
                           ? _targetVelocity
                           : _currentVelocity + toTarget / distance * maxStep;

    if (moving) {
        PlayAnimation(AnimatorParameters::Moving, TO_MOVING_TRANSITION_TIME, 0);
    } else {
        PlayAnimation(AnimatorParameters::Idle, TO_IDLE_TRANSITION_TIME, 0);
    }
    if (eng::Animator* animator = _animator.Get()) {
        animator->SetFloat(AnimatorParameters::VelocityX, _currentVelocity.x);
        animator->SetFloat(AnimatorParameters::VelocityZ, _currentVelocity.z);
    }
}
