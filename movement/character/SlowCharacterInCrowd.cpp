/*
 * Trigger events set a target multiplier from the number of characters inside, and Update moves
 * the current multiplier towards it at a fixed rate and passes each change to the movement.
 * Construct must come before Initialize, which subscribes to the trigger it was given and does
 * nothing without one.
 */
#include "movement/character/SlowCharacterInCrowd.h"

#include <algorithm>

#include "movement/mover/CharacterMovementBase.h"

void SlowCharacterInCrowd::Construct(CharacterMovementBase* movement, CharacterTrigger* crowdTrigger) {
    _characterMovement = movement;
    _crowdTrigger = crowdTrigger;
}

void SlowCharacterInCrowd::Initialize() {
    if (_crowdTrigger == nullptr) return;
    _crowdTrigger->ItemEntered += eng::Delegate<Character*>(this, &SlowCharacterInCrowd::OnCharacterEntered);
    _crowdTrigger->ItemExited += eng::Delegate<Character*>(this, &SlowCharacterInCrowd::OnCharacterExited);
}

void SlowCharacterInCrowd::OnCharacterEntered(Character*) {
    RecalculateSpeedMultiplier();
}
void SlowCharacterInCrowd::OnCharacterExited(Character*) {
    RecalculateSpeedMultiplier();
}

void SlowCharacterInCrowd::RecalculateSpeedMultiplier() {
    const float count = _crowdTrigger ? static_cast<float>(_crowdTrigger->EnteredItemsCount()) : 0.0f;
    // The crowd size for the minimum must be positive; at 0 any crowd at all is full.
    const float k = _charactersToReachMinSpeed > 0
                        ? std::clamp(count / static_cast<float>(_charactersToReachMinSpeed), 0.0f, 1.0f)
                        : (count > 0.0f ? 1.0f : 0.0f);
    // With the defaults, two characters give k = 0.5 and a target of 1 + 0.5 * (0.5 - 1) = 0.75;
    // four or more give 0.5.
    _targetMultiplier = 1.0f + k * (_minSpeedMultiplier - 1.0f);
}

void SlowCharacterInCrowd::Update(float deltaTime) {
    const float step = _multiplierChangeSpeed * deltaTime;
    const float difference = _targetMultiplier - _currentMultiplier;
    // Landing exactly on the target within one step prevents overshoot and lets the equality test
    // below end the updates.
    const float next = std::abs(difference) <= step ? _targetMultiplier
                                                    : _currentMultiplier + (difference > 0.0f ? step : -step);
    if (next == _currentMultiplier) return;
    _currentMultiplier = next;
    if (_characterMovement)
        _characterMovement->MovementSpeedMultiplier().AddMultiplier(this, _currentMultiplier);
}
