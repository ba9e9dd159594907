/*
 * Blends along a curve from the current rotation to a lean, or back to neutral. The movement's
 * events pick the target through SetAnimationData, which restarts the clock; CalculateRotation
 * advances that clock and returns the pose. The start pose itself decays to neutral meanwhile, so
 * an interrupted lean fades out while the next blend builds up.
 */
#include "movement/effects/StopAnimation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "movement/animations/QuaternionLerp.h"
#include "movement/mover/CharacterDirectionMovement.h"

namespace {
constexpr float IDENTITY_DOT = 0.999999f;
constexpr float RAD_TO_DEG = 57.29578f;
const glm::quat IDENTITY(1.0f, 0.0f, 0.0f, 0.0f);

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

void StopAnimation::Initialize(CharacterDirectionMovement* movement) {
    _characterDirectionMovement = movement;
    _currentRotation = IDENTITY;
    movement->AccelerationStarted +=
        eng::Delegate<CharacterMovementBase*>(this, &StopAnimation::StartNormalAnimation);
    movement->DecelerationStarted +=
        eng::Delegate<CharacterMovementBase*>(this, &StopAnimation::StartStopAnimation);
    SetAnimationData(AnimationState::Idle, _returnToNormalTime, IDENTITY, _returnToNormalCurve);
}

// Removes with freshly built delegates, so it depends on them comparing equal to the ones
// Initialize added.
void StopAnimation::ClearEvents() {
    CharacterDirectionMovement* movement = _characterDirectionMovement.Get();
    if (movement == nullptr) return;
    movement->AccelerationStarted -=
        eng::Delegate<CharacterMovementBase*>(this, &StopAnimation::StartNormalAnimation);
    movement->DecelerationStarted -=
        eng::Delegate<CharacterMovementBase*>(this, &StopAnimation::StartStopAnimation);
}

void StopAnimation::SetAnimationData(AnimationState state, float animationTime,
                                     const glm::quat& targetRotation,
                                     const eng::AnimationCurve& animationCurve) {
    _animationCurve = animationCurve;
    _animationTime = animationTime;
    _animationState = state;
    _moveTime = 0.0f;
    _passedTime = 0.0f;
    // Starting from the rotation shown now avoids a snap when the state changes halfway through a
    // blend.
    _startRotation = _currentRotation;
    _targetRotation = targetRotation;
}

void StopAnimation::StartStopAnimation(CharacterMovementBase*) {
    if (_animationState == AnimationState::Stopping) return;
    CharacterDirectionMovement* movement = _characterDirectionMovement.Get();
    if (movement == nullptr) return;
    // Must come before SetAnimationData, which zeroes _moveTime.
    const float strength =
        LeanStrength(_moveTime, glm::length(movement->PositionDelta()), movement->ForwardMoveSpeed(),
                     glm::length(movement->MoveDirection()), movement->AccelerationMultiplier());
    SetAnimationData(AnimationState::Stopping, _stopAnimationTime,
                     eng::Transform::EulerToQuat(_maxStopAnimationRotation * strength), _stopCurve);
}

float StopAnimation::LeanStrength(float moveTime, float positionDeltaLength, float forwardSpeed,
                                  float stickLength, float accelerationMultiplier) const {
    // Configured divisors: a zero time counts as already reached and a zero forward speed gives no lean,
    // instead of a NaN rotation.
    const float moveShare =
        _moveTimeToReachFullAnimation > 0.0f ? Clamp01(moveTime / _moveTimeToReachFullAnimation) : 1.0f;
    const float speedShare = forwardSpeed > 0.0f ? Clamp01(positionDeltaLength / forwardSpeed) : 0.0f;
    // After 0.5 s of a 1 s build-up, at speed 3 of 4 with full stick and multiplier, the curve is
    // read at 0.5 * 0.75 = 0.375.
    return _remapCurve.Evaluate(moveShare * speedShare * stickLength * accelerationMultiplier);
}

void StopAnimation::StartNormalAnimation(CharacterMovementBase*) {
    if (_animationState == AnimationState::Idle) return;
    SetAnimationData(AnimationState::Idle, _returnToNormalTime, IDENTITY, _returnToNormalCurve);
}

glm::quat StopAnimation::CalculateRotation(float deltaTime) {
    _moveTime += deltaTime;
    // Rests only when the time is over and the start pose has decayed too, which can take longer
    // than the blend.
    if (_passedTime >= _animationTime && glm::dot(_startRotation, IDENTITY) > IDENTITY_DOT)
        return _currentRotation;
    _passedTime += deltaTime;
    const float t = _animationTime > 0.0f ? Clamp01(_passedTime / _animationTime) : 1.0f;
    _currentRotation =
        QuaternionLerp::Unclamped(_startRotation, _targetRotation, _animationCurve.Evaluate(t));
    // The absolute value counts q and -q as the same rotation; the cap keeps rounding from making
    // acos return NaN.
    const float dot = std::min(std::abs(glm::dot(_startRotation, IDENTITY)), 1.0f);
    if (dot > IDENTITY_DOT) {
        _startRotation = IDENTITY;
    } else {
        const float angle = 2.0f * std::acos(dot) * RAD_TO_DEG;
        const float step = _startRotationRestoreSpeed * deltaTime;
        // With 20 degrees left and a step of 5, slerp goes a quarter of the way; a step past the
        // end lands on neutral.
        _startRotation = step >= angle ? IDENTITY : glm::slerp(_startRotation, IDENTITY, step / angle);
    }
    return _currentRotation;
}
