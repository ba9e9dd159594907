#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "level/end/LevelEndController.h"
#include "level/parts/ILevelEnding.h"

// The game scene's endings for the level controller: reads the run and the hero from the controller when an
// ending starts and hands them to LevelEndController.
class LevelEnding : public ILevelEnding {
public:
    LevelEnding(LevelWinPopUp* winPopUp, LevelLosePopUp* losePopUp);

    eng::Task<> HandleLevelWinTask(GameSceneController& level) override;
    eng::Task<> LaunchLevelLoseTask(GameSceneController& level) override;

    // The run as the ending read it (what it paid and saved), for tests and tools.
    const LevelRunResults& Run() const { return _run; }

private:
    // Reads the run and the hero, and makes the ending's controller once.
    LevelEndHero Prepare(GameSceneController& level);

    eng::Ref<LevelWinPopUp> _winPopUp;
    eng::Ref<LevelLosePopUp> _losePopUp;
    std::unique_ptr<LevelEndController> _controller;
    LevelRunResults _run;
    // A copy of the hero's abilities: the win trims it and stores it as the area's list.
    std::vector<AbilityInPocketData> _heroAbilities;
};
