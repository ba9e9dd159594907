#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/async/RoutineHandle.h"
#include "engine/async/RoutineRun.h"
#include "engine/async/RoutineWaits.h"
#include "engine/async/Task.h"

namespace eng {

class Routine;

namespace detail {

struct RoutinePromise {
    RoutineYield Pending;
    std::exception_ptr Exception;
    RoutinePromise() = default;
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Exception = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { return Set(WaitForNextFrame{}); }
    std::suspend_always yield_value(WaitForNextFrame w) { return Set(w); }
    std::suspend_always yield_value(WaitForSeconds w) { return Set(w); }
    std::suspend_always yield_value(WaitForSecondsRealtime w) { return Set(w); }
    std::suspend_always yield_value(WaitForCondition w) { return Set(std::move(w)); }
    std::suspend_always yield_value(Routine routine);
    std::suspend_always yield_value(const RoutineHandle& handle);
    template <typename T>
    std::suspend_always yield_value(Task<T> task) {
        // Resume once the task completes; its fault, if any, stays with the task.
        return Set(std::function<void(std::function<void()>)>(
            [task](std::function<void()> resume) { task.OnCompleted(std::move(resume)); }));
    }

private:
    std::suspend_always Set(RoutineYield y) {
        Pending = std::move(y);
        return {};
    }
};

}  // namespace detail

/// A frame-timed routine: a coroutine that yields waits (`co_yield nullptr` or WaitForNextFrame{},
/// WaitForSeconds{s}, WaitForSecondsRealtime{s}, WaitForCondition{pred}, another Routine (started on the
/// same host and awaited), a RoutineHandle, or any Task). It is created suspended; Component::StartRoutine
/// runs it. Starting it again after a stop continues from the step it had reached; starting it while it runs
/// stops the earlier run. Copies share one routine.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    /// An empty routine.
    Routine() = default;
    /// Wraps a coroutine state (made by a Routine coroutine).
    explicit Routine(std::shared_ptr<detail::RoutineState> state) : _state(std::move(state)) {}

    /// True when the routine refers to a coroutine.
    bool IsValid() const { return _state != nullptr; }
    /// True once the routine's body has finished (or failed).
    bool IsDone() const { return !_state || _state->Handle.done(); }
    /// The shared coroutine state (for the engine).
    const std::shared_ptr<detail::RoutineState>& State() const { return _state; }

private:
    std::shared_ptr<detail::RoutineState> _state;
};

}  // namespace eng
