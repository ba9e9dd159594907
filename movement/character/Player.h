/*
 * Ties a crowd trigger to the slowdown that listens to it; the trigger must be assigned before
 * OnInitialized runs, because its pointer is taken there.
 */
#pragma once

#include "engine/core/Ref.h"
#include "movement/character/Character.h"
#include "movement/character/CharacterTrigger.h"
#include "movement/character/SlowCharacterInCrowd.h"

// The playable template character: slows down in a crowd.
class Player : public Character {
public:
    eng::Ref<CharacterTrigger> _closestCharactersTrigger;
    SlowCharacterInCrowd _slowCharacterNearOthers;

    void Update() override;

protected:
    void OnInitialized() override;

private:
    bool _crowdReady = false;
};
