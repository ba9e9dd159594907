#pragma once

#include "frame/statemachine/IState.h"

// A scene is running.
class GameApplicationState : public Nordvik::StateMachine::IState {
public:
    void Enter() override {}
    void Exit() override {}
};
