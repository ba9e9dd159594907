#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/async/FrameScheduler.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/Object.h"

namespace eng {

class Component;

namespace detail {

struct RoutineRun;
struct RoutineState;
struct RoutinePromise;

/// What a routine's last step yielded.
using RoutineYield = std::variant<std::monostate, WaitForNextFrame, WaitForSeconds, WaitForSecondsRealtime,
                                  WaitForCondition, std::shared_ptr<RoutineState>, std::weak_ptr<RoutineRun>,
                                  std::function<void(std::function<void()>)>>;

/// A routine's coroutine frame; it lives as long as a Routine object or a run holds it.
struct RoutineState {
    std::coroutine_handle<RoutinePromise> Handle;
    RoutineRun* ActiveRun = nullptr;
    ~RoutineState();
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

}  // namespace eng
