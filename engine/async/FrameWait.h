#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameScheduler.h"
#include "engine/async/FrameWaitAwaiter.h"
#include "engine/async/Task.h"

namespace eng {

/// A frame wait made by Yield or Delay. Awaiting it directly costs no task of its own; it converts to a
/// Task<> (which starts waiting at the conversion) where one is needed, e.g. to keep it or pass it on.
class [[nodiscard]] FrameWait {
public:
    /// A wait of `kind` until `due`, ended early by `token`.
    FrameWait(FrameScheduler::WaitKind kind, double due, CancellationToken token)
        : _kind(kind), _due(due), _token(std::move(token)) {}
    /// Suspends the awaiting coroutine until the wait is over.
    FrameWaitAwaiter operator co_await() const { return FrameWaitAwaiter(_kind, _due, _token); }
    /// The wait as a task.
    Task<> AsTask() const;
    /// The wait as a task.
    operator Task<>() const { return AsTask(); }

private:
    FrameScheduler::WaitKind _kind;
    double _due;
    CancellationToken _token;
};

}  // namespace eng
