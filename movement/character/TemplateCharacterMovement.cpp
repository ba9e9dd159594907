/*
 * Sets up the sprint on construction, with the current movement data as its default when none was
 * assigned, and runs it after the movement logic.
 */
#include "movement/character/TemplateCharacterMovement.h"

#include "engine/core/Time.h"

void TemplateCharacterMovement::OnConstructed(Character* character) {
    _sprint.Construct(this, character);
    _sprint.Initialize(_defaultMovementData ? _defaultMovementData : _movementData, _sprintMovementData);
    _sprintReady = true;
}

void TemplateCharacterMovement::Update() {
    const float deltaTime = eng::Time::DeltaTime();
    UpdateLogic(deltaTime);
    if (_sprintReady) _sprint.Update(deltaTime);
}
