/*
 * Holds the tuning and state of a speed multiplier that eases between 1 and a minimum as a trigger
 * fills and empties.
 */
#pragma once

#include "movement/character/CharacterTrigger.h"

class CharacterMovementBase;

// Slows a character down while others crowd its trigger.
class SlowCharacterInCrowd {
public:
    static constexpr float DEFAULT_SPEED_MULTIPLIER = 1.0f;

    float _minSpeedMultiplier = 0.5f;
    int _charactersToReachMinSpeed = 4;
    // Change per second: at 2, going from 1 to 0.5 takes a quarter of a second.
    float _multiplierChangeSpeed = 2.0f;

    float CurrentMultiplier() const { return _currentMultiplier; }
    float TargetMultiplier() const { return _targetMultiplier; }

    void Construct(CharacterMovementBase* movement, CharacterTrigger* crowdTrigger);
    void Initialize();
    void Update(float deltaTime);
    void RecalculateSpeedMultiplier();
    void OnCharacterEntered(Character* character);
    void OnCharacterExited(Character* character);

private:
    float _currentMultiplier = DEFAULT_SPEED_MULTIPLIER;
    float _targetMultiplier = DEFAULT_SPEED_MULTIPLIER;
    CharacterMovementBase* _characterMovement = nullptr;
    // May be null; the count is then taken as 0 and the target is 1.
    CharacterTrigger* _crowdTrigger = nullptr;
};
