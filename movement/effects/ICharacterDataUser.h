#pragma once

#include "movement/core/IInitializable.h"

class Character;

// A model part that reads a character's movement.
class ICharacterDataUser : public IInitializable {
public:
    virtual void SetNewCharacter(Character* character) = 0;
};
