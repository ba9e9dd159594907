#pragma once

#include <functional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameScheduler.h"
#include "engine/async/FrameWait.h"
#include "engine/async/FrameWaitAwaiter.h"
#include "engine/async/Task.h"

namespace eng {

/// Resumes the awaiter in the task pass of the next frame (counted from when it is awaited).
FrameWait Yield(CancellationToken token = {});
/// Resumes the awaiter once `seconds` have passed since this call, in scaled time or (with `realTime`) in
/// unscaled time; checked in the task pass of each later frame. A cancelled token ends the wait at once
/// with OperationCanceledException.
FrameWait Delay(float seconds, bool realTime = false, CancellationToken token = {});
/// Completes as soon as `predicate` is true: tested at once, then in the task pass of every later frame.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
/// Completes once every task has completed; then rethrows the first fault, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Completes once every task has completed, with their results in order; rethrows the first fault.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) results.push_back(task.Result());
    co_return results;
}

namespace detail {
template <typename W>
Task<> AwaitAsTask(W wait) {
    co_await wait;
}
}  // namespace detail

/// Completes once every task or wait has completed (any mix of result types).
template <typename... Ws>
requires(sizeof...(Ws) > 1) Task<> WhenAll(Ws... waits) {
    std::vector<Task<>> all;
    (all.push_back(detail::AwaitAsTask(std::move(waits))), ...);
    co_await WhenAll(std::move(all));
}

}  // namespace eng
