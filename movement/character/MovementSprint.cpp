/*
 * Starts a sprint once the character has moved steadily for long enough, and ends it when it
 * slows, turns sharply or may not sprint. The sprint itself is a speed factor eased between 1 and
 * the ratio of the two forward speeds and passed to the movement. Construct and Initialize come
 * first, then Update runs once per frame. Starting and stopping also inform the animator and raise
 * events here and on the movement.
 */
#include "movement/character/MovementSprint.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "movement/MovementData.h"
#include "movement/animator/CharacterAnimator.h"
#include "movement/character/Character.h"
#include "movement/mover/CharacterMovementBase.h"

namespace {
constexpr float RAD_TO_DEG = 57.29578f;

// A zero vector has no direction, so the angle counts as 0 and not as a turn. Rounding can push
// the ratio just past 1, where acos gives NaN, hence the clamp.
float AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}
}  // namespace

void MovementSprint::Construct(CharacterMovementBase* directionMovement, Character* character) {
    _directionMovement = directionMovement;
    _character = character;
}

void MovementSprint::Initialize(const MovementData* defaultMovementData,
                                const MovementData* sprintMovementData) {
    _defaultMovementData = defaultMovementData;
    _sprintMovementData = sprintMovementData;
    _currentMultiplier = DEFAULT_MULTIPLIER;
    const float normalSpeed = defaultMovementData ? defaultMovementData->ForwardMoveSpeed() : 0.0f;
    const float sprintSpeed = sprintMovementData ? sprintMovementData->ForwardMoveSpeed() : 0.0f;
    if (normalSpeed > 0.0f) {
        // For example, a normal speed of 4 and a sprint speed of 6 give a factor of 1.5.
        _sprintingMultiplier = sprintSpeed / normalSpeed;
    } else {
        // A zero normal speed would make the factor infinite: the sprint then adds nothing.
        eng::Log::Warning(
            "MovementSprint: the normal movement data has no forward speed; sprinting keeps factor 1");
        _sprintingMultiplier = DEFAULT_MULTIPLIER;
    }
    Restart(DEFAULT_MULTIPLIER, sprintMovementData ? sprintMovementData->DecelerationTime() : 0.0f);
    _startMultiplier = DEFAULT_MULTIPLIER;
}

void MovementSprint::Restart(float targetMultiplier, float animationTime) {
    _startMultiplier = _currentMultiplier;
    _targetMultiplier = targetMultiplier;
    _multiplierAnimation.SetAnimationTime(animationTime);
    _multiplierAnimation.StartAnimation();
}

void MovementSprint::SetAnimationData(float targetMultiplier, float animationTime) {
    Restart(targetMultiplier, animationTime);
}

// The factor advances before the stop test and its early return, so it can still ease back to 1
// after a sprint has ended.
void MovementSprint::Update(float deltaTime) {
    UpdateSprintingMultiplier(deltaTime);
    if (ShouldStopSprinting()) {
        StopSprinting();
        return;
    }
    _passedTime += deltaTime;
    // The time keeps growing during a sprint, and StartSprinting ignores the repeated calls.
    if (_passedTime >= _timeToStartSprint) StartSprinting();
}

void MovementSprint::UpdateSprintingMultiplier(float deltaTime) {
    _multiplierAnimation.UpdateAnimation(deltaTime);
    // A zero animation time means the change is done at once (the progress would divide by it).
    const float progress = _multiplierAnimation.AnimationTime() > 0.0f
                               ? std::clamp(_multiplierAnimation.PassedTCurved(), 0.0f, 1.0f)
                               : 1.0f;
    // From 1 to 1.5 at progress 0.4 the factor is 1.2.
    const float multiplier = _startMultiplier + progress * (_targetMultiplier - _startMultiplier);
    if (multiplier == _currentMultiplier) return;
    _currentMultiplier = multiplier;
    if (_directionMovement)
        _directionMovement->MovementSpeedMultiplier().AddMultiplier(this, _currentMultiplier);
}

// Call it once per frame, because it also stores the direction for the next comparison. The same
// minimum serves as the least direction length and as a share of the forward speed.
bool MovementSprint::ShouldStopSprinting() {
    if (!_canSprint || _directionMovement == nullptr) return true;
    if (!_directionMovement->IsMoving()) return true;
    const glm::vec3 direction = _directionMovement->MoveDirection();
    if (glm::length(direction) < _minMagnitudeToSprint) return true;
    const float angle = AngleDegrees(direction, _lastFrameDirection);
    // The returns above skip this, so after a pause the new direction is compared with the last
    // one from before it, and a large difference restarts the wait.
    _lastFrameDirection = direction;
    if (angle > _maxAngleDeviationPerFrame) return true;
    const float speed = _directionMovement->LastFrameSpeed();
    if (!_isSprinting) {
        const float normalSpeed = _defaultMovementData ? _defaultMovementData->ForwardMoveSpeed() : 0.0f;
        // Before a sprint the normal speed is the measure: with a minimum of 0.9 and a speed of 4,
        // moving slower than 3.6 restarts the wait.
        return speed < _minMagnitudeToSprint * normalSpeed;
    }
    const float sprintSpeed = _sprintMovementData ? _sprintMovementData->ForwardMoveSpeed() : 0.0f;
    const bool speedUpDone =
        _multiplierAnimation.AnimationTime() <= 0.0f || _multiplierAnimation.IsCompleted();
    // Just after the start the character is still near its normal speed, so being below the
    // sprint's share ends the sprint only once the speed-up is over.
    return speed < _minMagnitudeToSprint * sprintSpeed && speedUpDone;
}

void MovementSprint::StartSprinting() {
    if (_isSprinting) return;
    Restart(_sprintingMultiplier, _sprintMovementData ? _sprintMovementData->AccelerationTime() : 0.0f);
    if (_character && _character->GetCharacterAnimator())
        _character->GetCharacterAnimator()->SetIsSprinting(true);
    // Set before the events, so listeners see the new state and a nested StartSprinting call
    // returns at once.
    _isSprinting = true;
    SprintStarted.Invoke();
    // This is the event the camera rig listens to for its sprint field of view.
    if (_directionMovement) _directionMovement->SprintingStarted.Invoke(_directionMovement);
}

void MovementSprint::StopSprinting() {
    // Reset even when no sprint is running, so steady movement has to last the full time again.
    _passedTime = 0.0f;
    if (!_isSprinting) return;
    Restart(DEFAULT_MULTIPLIER, _sprintMovementData ? _sprintMovementData->DecelerationTime() : 0.0f);
    if (_character && _character->GetCharacterAnimator())
        _character->GetCharacterAnimator()->SetIsSprinting(false);
    _isSprinting = false;
    SprintEnded.Invoke();
    if (_directionMovement) _directionMovement->SprintingEnded.Invoke(_directionMovement);
}
