#pragma once

#include <coroutine>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameScheduler.h"

namespace eng {

/// Awaitable that resumes the awaiting coroutine in the task pass of a later frame (or once a scaled or
/// real due time has been reached). A cancelled token resumes it at once with OperationCanceledException.
class FrameWaitAwaiter {
public:
    FrameWaitAwaiter(FrameScheduler::WaitKind kind, double due, CancellationToken token = {})
        : _kind(kind), _due(due), _token(std::move(token)) {}
    bool await_ready() const noexcept { return _token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> handle);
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
