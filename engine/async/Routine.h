#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/async/FrameScheduler.h"
#include "engine/async/RoutineWaits.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace eng {

class Component;
class Routine;
class RoutineHandle;

namespace detail {

struct RoutineRun;

/// What a routine's last step yielded.
using RoutineYield = std::variant<std::monostate, WaitForNextFrame, WaitForSeconds, WaitForSecondsRealtime,
                                  WaitForCondition, std::shared_ptr<struct RoutineState>,
                                  std::weak_ptr<RoutineRun>, std::function<void(std::function<void()>)>>;

struct RoutinePromise;

/// A routine's coroutine frame; it lives as long as a Routine object or a run holds it.
struct RoutineState {
    std::coroutine_handle<RoutinePromise> Handle;
    RoutineRun* ActiveRun = nullptr;
    ~RoutineState();
};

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

/// One start of a routine on a host component.
struct RoutineRun : std::enable_shared_from_this<RoutineRun> {
    Component* Host = nullptr;
    std::shared_ptr<ObjectLife> HostLife;
    std::shared_ptr<RoutineState> State;
    bool Running = false;
    FrameScheduler::WaitId PendingWait = 0;
    std::vector<std::function<void()>> OnEnd;

    /// Runs steps until the routine suspends on a wait that is not yet over, ends or fails.
    void Step();
    /// Ends the run without resuming the routine again; waiters on it resume.
    void Stop();

private:
    void Finish();
    void WaitOnScheduler(FrameScheduler::WaitKind kind, double due);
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

/// Handle of a started routine, returned by Component::StartRoutine. Empty when the start failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : _run(std::move(run)), _wasSet(true) {}

    /// True when the handle came from a start (whether or not the routine still runs).
    bool IsValid() const { return _wasSet; }
    /// True while the started routine has neither ended nor been stopped.
    bool IsRunning() const {
        auto run = _run.lock();
        return run && run->Running;
    }
    /// Same start.
    bool operator==(const RoutineHandle& other) const {
        return !_run.owner_before(other._run) && !other._run.owner_before(_run);
    }
    /// The run (for the engine).
    std::shared_ptr<detail::RoutineRun> Run() const { return _run.lock(); }

private:
    friend class Component;
    std::weak_ptr<detail::RoutineRun> _run;
    bool _wasSet = false;
};

}  // namespace eng
