/*
 * Once the base class reports initialisation, the crowd slowdown is wired to the movement and
 * trigger, then runs every frame.
 */
#include "movement/character/Player.h"

#include "engine/core/Time.h"

void Player::OnInitialized() {
    _slowCharacterNearOthers.Construct(Movement(), _closestCharactersTrigger.Get());
    _slowCharacterNearOthers.Initialize();
    _crowdReady = true;
}

void Player::Update() {
    if (_crowdReady) _slowCharacterNearOthers.Update(eng::Time::DeltaTime());
}
