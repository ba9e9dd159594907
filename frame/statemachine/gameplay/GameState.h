#pragma once

#include "frame/statemachine/IState.h"

// The scene is being played.
class GameState : public Nordvik::StateMachine::IState {
public:
    void Enter() override {}
    void Exit() override {}
};
