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
    /// Waiters in the order they began to wait; the first is kept inline since most tasks have one.
    class WaiterList {
    public:
        void push_back(Waiter w) {
            if (!_hasFirst) {
                _first = std::move(w);
                _hasFirst = true;
            } else {
                _more.push_back(std::move(w));
            }
        }
        bool empty() const { return !_hasFirst; }
        void clear() {
            _first = {};
            _hasFirst = false;
            _more.clear();
        }
        template <typename F>
        void ForEach(F&& f) {
            if (!_hasFirst) return;
            f(_first);
            for (Waiter& w : _more) f(w);
        }

    private:
        Waiter _first;
        bool _hasFirst = false;
        std::vector<Waiter> _more;
    };
    WaiterList Waiters;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    /// Stores a fault (cancellation when it is an OperationCanceledException).
    void SetException(std::exception_ptr exception);
    /// Marks the task completed and returns the waiters to run (call RunContinuations with them).
    WaiterList MarkCompleted();
    /// Resumes the waiters of a completed task, in the order they began to wait.
    static void RunContinuations(WaiterList waiters);
    /// The task will never complete: the coroutines waiting on it are destroyed at the next task pass.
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
