#pragma once

#include "movement/character/MovementSprint.h"
#include "movement/mover/CharacterDirectionMovement.h"

// The template character's direction movement: it reads no input of its own (the input component sets
// its direction), and it owns the sprint, updated after each frame's move.
class TemplateCharacterMovement : public CharacterDirectionMovement {
public:
    MovementSprint _sprint;
    MovementData* _defaultMovementData = nullptr;

    bool IsSprinting() const override { return _sprint.IsSprinting(); }
    void Update() override;

protected:
    void OnConstructed(Character* character) override;

private:
    bool _sprintReady = false;
};
