#pragma once

#include "frame/statemachine/IExitableState.h"

namespace Nordvik::StateMachine {

// A state entered without data.
class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

}  // namespace Nordvik::StateMachine
