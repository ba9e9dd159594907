#pragma once

#include "engine/core/Object.h"
#include "movement/core/IInitializable.h"
#include "movement/events/NonAllocEvent.h"

// Logic that can be switched off and on; both switches are raised with the implementer as argument.
class ILogicEnableableDisableable : public IInitializable {
public:
    virtual NonAllocEvent<eng::Object*>& LogicBecameEnabled() = 0;
    virtual NonAllocEvent<eng::Object*>& LogicBecameDisabled() = 0;
    virtual void EnableLogic() = 0;
    virtual void DisableLogic() = 0;
};
