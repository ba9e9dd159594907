/*
 * Turns delays and conditions into frame scheduler waits, and joins several tasks into one.
 */
#include "engine/async/TaskWaits.h"

#include "engine/core/Time.h"

namespace eng {

FrameWait Yield(CancellationToken token) {
    return FrameWait(FrameScheduler::WaitKind::NextFrame, 0, std::move(token));
}

// The due time is fixed here, not at the await: Delay(2.5) called at scaled time 10 is due at
// 12.5.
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
            // Catching inside the loop lets the remaining tasks still be awaited; faults after the
            // first are dropped.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace eng
