/*
 * Passes the level-start call on to the scene's hint controller, and does nothing when there is no
 * controller or it has been destroyed.
 */
#pragma once

#include "engine/core/Ref.h"
#include "level/parts/ILevelEnding.h"
#include "level/tutorial/GameplayFTUEController.h"

// The level controller's way to the scene's in-level hints.
class GameplayTutorialLink : public IGameplayTutorial {
public:
    explicit GameplayTutorialLink(GameplayFTUEController* tutorial) : _tutorial(tutorial) {}

    void OnGameplayStarted() override {
        if (_tutorial) _tutorial->OnGameplayStarted();
    }

private:
    eng::Ref<GameplayFTUEController> _tutorial;
};
