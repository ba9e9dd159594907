#include "engine/async/FrameWait.h"

namespace eng {

namespace {
// Takes copies, not `this`: the wait it came from may be a temporary.
Task<> WaitAsTask(FrameScheduler::WaitKind kind, double due, CancellationToken token) {
    co_await FrameWaitAwaiter(kind, due, std::move(token));
}
}  // namespace

Task<> FrameWait::AsTask() const {
    return WaitAsTask(_kind, _due, _token);
}

}  // namespace eng
