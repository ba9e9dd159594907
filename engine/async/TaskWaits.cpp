#include "engine/async/TaskWaits.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Time.h"

namespace eng {

void FrameWaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    FrameScheduler& scheduler = FrameScheduler::Main();
    _waitId = scheduler.Schedule(_kind, _due, handle);
    if (_token.CanBeCanceled()) {
        _registration = _token.Register([this, handle] {
            FrameScheduler::Main().Cancel(_waitId);
            _canceled = true;
            handle.resume();
        });
    }
}

void FrameWaitAwaiter::await_resume() {
    _registration.Dispose();
    if (_canceled || _token.IsCancellationRequested()) throw OperationCanceledException();
}

namespace {
// Takes copies, not `this`: the wait it came from may be a temporary.
Task<> WaitAsTask(FrameScheduler::WaitKind kind, double due, CancellationToken token) {
    co_await FrameWaitAwaiter(kind, due, std::move(token));
}
}  // namespace

Task<> FrameWait::AsTask() const {
    return WaitAsTask(_kind, _due, _token);
}

FrameWait Yield(CancellationToken token) {
    return FrameWait(FrameScheduler::WaitKind::NextFrame, 0, std::move(token));
}

FrameWait Delay(float seconds, bool realTime, CancellationToken token) {
    if (realTime)
        return FrameWait(FrameScheduler::WaitKind::RealTime, Time::UnscaledTime() + seconds,
                         std::move(token));
    return FrameWait(FrameScheduler::WaitKind::ScaledTime, Time::ScaledTime() + seconds, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    while (!predicate()) co_await FrameWaitAwaiter(FrameScheduler::WaitKind::NextFrame, 0, token);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace eng
