#pragma once

#include <coroutine>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameScheduler.h"

namespace eng {

/// Awaitable that resumes the awaiting coroutine in the task pass of a later frame (or once a scaled or
/// real due time has been reached). A cancelled token resumes it at once with OperationCanceledException.
class FrameWaitAwaiter {
public:
    /// A wait of `kind` until `due` (seconds on that clock; unused for NextFrame).
    FrameWaitAwaiter(FrameScheduler::WaitKind kind, double due, CancellationToken token = {})
        : _kind(kind), _due(due), _token(std::move(token)) {}
    /// Ready at once when the token is already cancelled.
    bool await_ready() const noexcept { return _token.IsCancellationRequested(); }
    /// Hands the coroutine to the frame scheduler (and to the token, if it can be cancelled).
    void await_suspend(std::coroutine_handle<> handle);
    /// Throws OperationCanceledException when the wait ended by cancellation.
    void await_resume();

private:
    FrameScheduler::WaitKind _kind;
    double _due;
    CancellationToken _token;
    CancellationRegistration _registration;
    FrameScheduler::WaitId _waitId = 0;
    bool _canceled = false;
};

}  // namespace eng
