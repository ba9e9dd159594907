#pragma once

#include <glm/vec3.hpp>

#include "engine/event/Action.h"
#include "movement/animations/GenericAnimationT.h"

class Character;
class CharacterMovementBase;
class MovementData;

// A sprint that starts after steady full-stick running and ramps the character up to its sprint speed
// through the movement's speed-multiplier stack. Starting and ending are also raised as the movement's
// own sprint events, so the camera's sprint view and the sprint particles follow it.
class MovementSprint {
public:
    static constexpr float DEFAULT_MULTIPLIER = 1.0f;

    float _maxAngleDeviationPerFrame = 30.0f;
    float _minMagnitudeToSprint = 0.9f;
    float _timeToStartSprint = 0.0f;
    GenericAnimationT _multiplierAnimation;

    eng::Action<> SprintStarted;
    eng::Action<> SprintEnded;

    bool IsSprinting() const { return _isSprinting; }
    bool CanSprint() const { return _canSprint; }
    void SetCanSprint(bool value) { _canSprint = value; }
    float CurrentMultiplier() const { return _currentMultiplier; }
    float SprintingMultiplier() const { return _sprintingMultiplier; }
    float PassedTime() const { return _passedTime; }

    void Construct(CharacterMovementBase* directionMovement, Character* character);
    void Initialize(const MovementData* defaultMovementData, const MovementData* sprintMovementData);
    void Update(float deltaTime);
    void SetAnimationData(float targetMultiplier, float animationTime);
    void StartSprinting();
    void StopSprinting();
    bool ShouldStopSprinting();
    void UpdateSprintingMultiplier(float deltaTime);

private:
    void Restart(float targetMultiplier, float animationTime);

    float _currentMultiplier = DEFAULT_MULTIPLIER;
    float _sprintingMultiplier = DEFAULT_MULTIPLIER;
    float _startMultiplier = DEFAULT_MULTIPLIER;
    float _targetMultiplier = DEFAULT_MULTIPLIER;
    const MovementData* _defaultMovementData = nullptr;
    const MovementData* _sprintMovementData = nullptr;
    CharacterMovementBase* _directionMovement = nullptr;
    Character* _character = nullptr;
    bool _isSprinting = false;
    bool _canSprint = true;
    glm::vec3 _lastFrameDirection{0.0f};
    float _passedTime = 0.0f;
};
