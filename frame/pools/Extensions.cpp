/*
 * Runs an action after a delay, as a routine started on the given component.
 */
#include "frame/pools/Extensions.h"

namespace Pooling {

eng::RoutineHandle Extensions::DelayedInvoke(eng::Component& behaviour, float delay,
                                             std::function<void()> action) {
    return behaviour.StartRoutine(WaitAndDo(delay, std::move(action)));
}

// Taken by value, so the routine keeps the action alive through the wait.
eng::Routine Extensions::WaitAndDo(float delay, std::function<void()> action) {
    co_yield eng::WaitForSeconds{delay};
    if (action) action();
}

}  // namespace Pooling
