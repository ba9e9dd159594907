#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "movement/effects/BoneRotation.h"
#include "movement/effects/ICharacterDataUser.h"

class CharacterDirectionMovement;

// Twists a chain of bones into the turn the character still has to make; each bone takes its share
// and passes the rest down the chain.
class BoneMovementRotation : public eng::Component, public ICharacterDataUser {
public:
    eng::Ref<CharacterDirectionMovement> _characterMovement;
    std::vector<BoneRotation> _boneRotations;

    void SetNewCharacter(Character* character) override;
    // Runs only with a movement to read.
    void Initialize() override;
    void LateUpdate() override;
};
