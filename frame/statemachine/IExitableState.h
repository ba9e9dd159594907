#pragma once

namespace Nordvik::StateMachine {

// A state the machine can leave.
class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

}  // namespace Nordvik::StateMachine
