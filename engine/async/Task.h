#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/TaskState.h"

namespace eng {

template <typename T = void>
class Task;

namespace detail {

template <typename T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : _state(std::make_shared<TaskState<T>>()) {}
    ~TaskPromiseBase() {
        // Destroyed before completing: whoever held the suspended coroutine dropped it, so the
        // coroutines awaiting this task can never resume either.
        if (_state && !_state->Completed) _state->Abandon();
    }

    // The body runs synchronously up to its first suspension.
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> handle) noexcept {
            // Taken out of the promise: its destructor then has nothing to abandon.
            std::shared_ptr<TaskState<T>> state = std::move(handle.promise()._state);
            auto waiters = state->MarkCompleted();
            handle.destroy();  // the frame is done; nothing of it may be touched after this
            TaskStateBase::RunContinuations(std::move(waiters));
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() { _state->SetException(std::current_exception()); }

    std::shared_ptr<TaskState<T>> _state;
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& value) {
        this->_state->Value.emplace(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

/// An asynchronous operation on the frame loop (a C++20 coroutine). Calling a Task coroutine runs its
/// body at once up to its first suspension; it resumes on later frames (or inline, when what it awaits
/// completes). Copies share one operation. Main thread only.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    /// An empty task (IsValid() is false; awaiting it throws).
    Task() = default;
    /// Wraps a shared state (made by a Task coroutine or a completion source).
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    /// A completed task holding `value`.
    template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
    static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->Value.emplace(std::move(value));
        state->Completed = true;
        return Task(std::move(state));
    }
    /// A faulted task.
    static Task FromException(std::exception_ptr exception) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetException(std::move(exception));
        state->Completed = true;
        return Task(std::move(state));
    }

    /// True when the task refers to an operation.
    bool IsValid() const { return _state != nullptr; }
    /// True once the operation has finished (with a result, a fault or a cancellation).
    bool IsCompleted() const { return _state && _state->Completed; }
    /// True once finished with a result.
    bool IsCompletedSuccessfully() const { return IsCompleted() && !_state->Exception; }
    /// True once finished with a fault other than cancellation.
    bool IsFaulted() const { return IsCompleted() && _state->Exception && !_state->Canceled; }
    /// True once finished by an OperationCanceledException.
    bool IsCanceled() const { return IsCompleted() && _state->Canceled; }
    /// The stored fault, if any (marks it observed).
    std::exception_ptr Exception() const {
        if (!_state) return nullptr;
        _state->Observed = true;
        return _state->Exception;
    }

    /// The result of a completed task; rethrows its fault; throws std::logic_error when not completed.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("Task.Result read before the task completed");
        _state->Observed = true;
        if (_state->Exception) std::rethrow_exception(_state->Exception);
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*_state->Value);
    }

    /// Lets the task run without an owner; a fault it ends with is logged as an unobserved error.
    void Forget() const {
        if (!_state) return;
        _state->Forgotten = true;
        if (_state->Completed) _state->ReportIfUnobserved();
    }

    /// Runs `callback` when the task completes (at once when it already has). Does not observe a fault.
    void OnCompleted(std::function<void()> callback) const {
        if (!_state) throw std::logic_error("OnCompleted on an empty Task");
        if (_state->Completed) {
            callback();
            return;
        }
        _state->Waiters.push_back({{}, std::move(callback)});
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> State;
        bool await_ready() const noexcept { return State->Completed; }
        void await_suspend(std::coroutine_handle<> handle) { State->Waiters.push_back({handle, {}}); }
        T await_resume() {
            State->Observed = true;
            if (State->Exception) std::rethrow_exception(State->Exception);
            if constexpr (!std::is_void_v<T>) {
                std::optional<T>& value = State->Value;
                if (!value) throw std::logic_error("Task completed without a value");
                if constexpr (std::is_copy_constructible_v<T>)
                    return *value;
                else
                    return std::move(*value);
            }
        }
    };
    /// Awaiting resumes the caller when the task completes, with its result or its fault.
    Awaiter operator co_await() const {
        if (!_state) throw std::logic_error("co_await on an empty Task");
        return Awaiter{_state};
    }

    /// The shared state (for the library's own awaitables).
    const std::shared_ptr<detail::TaskState<T>>& State() const { return _state; }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

/// A completed task without result.
inline Task<> CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->Completed = true;
    return Task<>(std::move(state));
}

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->_state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(this->_state);
}
}  // namespace detail

}  // namespace eng
