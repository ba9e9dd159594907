/*
 * Bridges co_await to the frame scheduler: suspending queues the handle, and either the scheduler
 * or the token's callback resumes it.
 */
#include "engine/async/FrameWaitAwaiter.h"

#include "engine/async/OperationCanceledException.h"

namespace eng {

void FrameWaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    FrameScheduler& scheduler = FrameScheduler::Main();
    _waitId = scheduler.Schedule(_kind, _due, handle);
    if (_token.CanBeCanceled()) {
        _registration = _token.Register([this, handle] {
            // The queued wait is cancelled before resuming, otherwise the scheduler would resume
            // the same handle again.
            FrameScheduler::Main().Cancel(_waitId);
            _canceled = true;
            handle.resume();
        });
    }
}

void FrameWaitAwaiter::await_resume() {
    _registration.Dispose();
    // The token check also covers a wait that never suspended because its token was already
    // cancelled.
    if (_canceled || _token.IsCancellationRequested()) throw OperationCanceledException();
}

}  // namespace eng
