/*
 * Carries a task from pending to finished. A finisher stores a value or fault, MarkCompleted flips
 * the flag and hands back the waiters, and RunContinuations resumes them; the gap between the two
 * lets a coroutine destroy its own frame first. Abandon is the other exit, where waiting
 * coroutines are queued for destruction and callbacks are dropped unrun.
 */
#include "engine/async/TaskState.h"

#include <string>

#include "engine/async/FrameScheduler.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"

namespace eng::detail {

namespace {
std::string Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

TaskStateBase::~TaskStateBase() {
    if (Exception && !Observed && !Canceled && !Forgotten)
        Log::Exception("Unobserved task exception: " + Describe(Exception));
}

void TaskStateBase::SetException(std::exception_ptr exception) {
    Exception = std::move(exception);
    try {
        // Rethrowing reveals the type held by an exception_ptr, so the pointer must not be null.
        std::rethrow_exception(Exception);
    } catch (const OperationCanceledException&) {
        Canceled = true;
    } catch (...) {
    }
}

TaskStateBase::WaiterList TaskStateBase::MarkCompleted() {
    Completed = true;
    if (Waiters.empty()) {
        ReportIfUnobserved();
        return {};
    }
    WaiterList waiters = std::move(Waiters);
    // Moving the list copies its _hasFirst flag, so without this clear the state would still
    // report a waiter.
    Waiters.clear();
    return waiters;
}

void TaskStateBase::RunContinuations(WaiterList waiters) {
    waiters.ForEach([](Waiter& w) {
        if (w.Handle)
            w.Handle.resume();
        else if (w.Callback)
            w.Callback();
    });
}

void TaskStateBase::Abandon() {
    WaiterList waiters = std::move(Waiters);
    Waiters.clear();
    waiters.ForEach([](Waiter& w) {
        if (w.Handle) FrameScheduler::Main().DestroyLater(w.Handle);
    });
}

void TaskStateBase::ReportIfUnobserved() {
    if (Forgotten && Exception && !Observed && !Canceled) {
        // Keeps a second Forget() from logging the same fault again.
        Observed = true;
        Log::Exception("Unobserved task exception: " + Describe(Exception));
    }
}

}  // namespace eng::detail
