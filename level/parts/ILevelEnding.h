#pragma once

#include "engine/async/Task.h"

class GameSceneController;

// The level's two endings: income, progress, save, result screen and the way back to the menu. Each task
// completes once its screen has been left; the run is over either way.
class ILevelEnding {
public:
    virtual ~ILevelEnding() = default;
    virtual eng::Task<> HandleLevelWinTask(GameSceneController& level) = 0;
    virtual eng::Task<> LaunchLevelLoseTask(GameSceneController& level) = 0;
};

// The in-level tutorial: told when the gameplay starts without the start super talent.
class IGameplayTutorial {
public:
    virtual ~IGameplayTutorial() = default;
    virtual void OnGameplayStarted() = 0;
};
