/*
 * After the frame's updates, the movement's turn angle is negated and shared out along a chain of
 * bones, in list order. Initialize switches the component off when there is no movement to follow.
 */
#include "movement/effects/BoneMovementRotation.h"

#include "engine/core/Time.h"
#include "movement/character/Character.h"
#include "movement/mover/CharacterDirectionMovement.h"

void BoneMovementRotation::SetNewCharacter(Character* character) {
    _characterMovement =
        character ? dynamic_cast<CharacterDirectionMovement*>(character->Movement()) : nullptr;
}

void BoneMovementRotation::Initialize() {
    SetEnabled(_characterMovement.Get() != nullptr);
}

void BoneMovementRotation::LateUpdate() {
    CharacterDirectionMovement* movement = _characterMovement.Get();
    if (movement == nullptr) return;
    const float deltaTime = eng::Time::DeltaTime();
    float remaining = -movement->TotalAngleDifference();
    for (BoneRotation& bone : _boneRotations) {
        bone.UpdateBoneRotation(remaining, deltaTime);
        // Takes off the angle the bone actually has: with 40 remaining and a bone at 25, the next
        // is asked for 15.
        remaining -= bone.CurrentAngle();
    }
}
