#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "frame/pools/TypeSerializer.h"

namespace Pooling {

class Extensions {
public:
    Extensions() = delete;

    // Starts on `behaviour` a routine that waits `delay` seconds of game time, then calls `action`.
    static eng::RoutineHandle DelayedInvoke(eng::Component& behaviour, float delay,
                                            std::function<void()> action);

    // The names of every registered, constructible class that implements T.
    template <typename T>
    static std::vector<std::string> GetTypesImplementingInterface() {
        return TypeSerializer::TypesImplementing(typeid(T));
    }

private:
    static eng::Routine WaitAndDo(float delay, std::function<void()> action);
};

}  // namespace Pooling
