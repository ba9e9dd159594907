#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "frame/statemachine/IState.h"

class GameProgressController;

// Opens the scene of the current level; registered, but the game never enters it.
class StartupApplicationState : public Nordvik::StateMachine::IState {
public:
    explicit StartupApplicationState(std::shared_ptr<GameProgressController> progressController);
    static std::shared_ptr<StartupApplicationState> Create(eng::Container& container);

    void Enter() override;
    void Exit() override {}

private:
    std::shared_ptr<GameProgressController> _progressController;
};
