#pragma once

#include <memory>

#include "engine/async/RoutineRun.h"

namespace eng {

/// Handle of a started routine, returned by Component::StartRoutine. Empty when the start failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// A handle of a run (made by Component::StartRoutine).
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
