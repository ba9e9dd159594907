#pragma once

#include "frame/statemachine/IExitableState.h"

namespace Nordvik::StateMachine {

// A state entered with one piece of data.
template <typename TPayload>
class IPayloadState : public IExitableState {
public:
    virtual void Enter(TPayload data) = 0;
};

}  // namespace Nordvik::StateMachine
