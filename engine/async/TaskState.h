#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace eng::detail {

/// Completion state shared by a task's promise, its Task handles and its completion source.
struct TaskStateBase {
    bool Completed = false;
    bool Canceled = false;
    bool Observed = false;
    bool Forgotten = false;
    std::exception_ptr Exception;
    /// One waiter: a suspended coroutine or a callback.
    struct Waiter {
        std::coroutine_handle<> Handle;
        std::function<void()> Callback;
    };
    std::vector<Waiter> Waiters;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    /// Stores a fault (cancellation when it is an OperationCanceledException).
    void SetException(std::exception_ptr exception);
    /// Marks the task completed and returns the waiters to run (call RunContinuations with them).
    std::vector<Waiter> MarkCompleted();
    /// Resumes the waiters of a completed task, in the order they began to wait.
    static void RunContinuations(std::vector<Waiter> waiters);
    /// The task will never complete: destroys the coroutines waiting on it.
    void Abandon();
    /// Logs an unobserved fault of a forgotten task.
    void ReportIfUnobserved();
};

template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> Value;
};

template <>
struct TaskState<void> : TaskStateBase {};

}  // namespace eng::detail
