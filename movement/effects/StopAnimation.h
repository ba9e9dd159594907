/*
 * Computes a rotation that leans the spine on a stop and eases it back when movement resumes.
 * Initialize subscribes to a movement's events, which pick a target and a curve; the owner then
 * calls CalculateRotation each frame to advance the blend. ClearEvents ends the subscriptions.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"

class CharacterDirectionMovement;
class CharacterMovementBase;

// A lean of the spine when the character stops, and its return to neutral when it moves again.
class StopAnimation {
public:
    // Idle covers moving as well as rest: it means the target is neutral.
    enum class AnimationState { Idle = 0, Stopping = 1 };

    float _moveTimeToReachFullAnimation = 1.0f;
    // Degrees per second at which the blend's start pose fades to neutral.
    float _startRotationRestoreSpeed = 10.0f;
    // Its input is the product of the strength factors, not a time.
    eng::AnimationCurve _remapCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    // Euler angles at strength 1; the zero default gives no lean.
    glm::vec3 _maxStopAnimationRotation{0.0f};
    eng::AnimationCurve _stopCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _stopAnimationTime = 1.0f;
    eng::AnimationCurve _returnToNormalCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    float _returnToNormalTime = 0.5f;

    void Initialize(CharacterDirectionMovement* movement);
    void ClearEvents();
    glm::quat CalculateRotation(float deltaTime);
    void StartStopAnimation(CharacterMovementBase* movement);
    void StartNormalAnimation(CharacterMovementBase* movement);
    void SetAnimationData(AnimationState state, float animationTime, const glm::quat& targetRotation,
                          const eng::AnimationCurve& animationCurve);

    // The lean's strength for a stop after `moveTime` seconds of movement at the given readings.
    float LeanStrength(float moveTime, float positionDeltaLength, float forwardSpeed, float stickLength,
                       float accelerationMultiplier) const;

    AnimationState State() const { return _animationState; }
    const glm::quat& TargetRotation() const { return _targetRotation; }
    const glm::quat& CurrentRotation() const { return _currentRotation; }
    float MoveTime() const { return _moveTime; }

private:
    eng::Ref<CharacterDirectionMovement> _characterDirectionMovement;
    glm::quat _currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    eng::AnimationCurve _animationCurve;
    float _animationTime = 0.0f;
    float _passedTime = 0.0f;
    // Seconds since the last state change; a stop reads it as the length of the move.
    float _moveTime = 0.0f;
    AnimationState _animationState = AnimationState::Idle;
};
