#pragma once

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"

namespace eng {

/// Produces a Task<T> that is completed by hand. Copies share one task. When the last copy is dropped
/// without completing the task, the coroutines awaiting it are destroyed at the next task pass (they could
/// never resume).
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _owner(std::make_shared<Owner>()) {}

    /// The task this source completes.
    Task<T> GetTask() const { return Task<T>(_owner->State); }

    /// Completes the task with `value` and resumes its awaiters at once; false when already completed.
    template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) const {
        auto state = _owner->State;
        if (state->Completed) return false;
        state->Value.emplace(std::move(value));
        detail::TaskStateBase::RunContinuations(state->MarkCompleted());
        return true;
    }
    /// Completes a task without result and resumes its awaiters at once; false when already completed.
    template <typename U = T, typename = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() const {
        auto state = _owner->State;
        if (state->Completed) return false;
        detail::TaskStateBase::RunContinuations(state->MarkCompleted());
        return true;
    }
    /// As TrySetResult; throws std::logic_error when already completed.
    template <typename... U>
    void SetResult(U&&... value) const {
        if (!TrySetResult(std::forward<U>(value)...)) throw std::logic_error("Task already completed");
    }
    /// Faults the task; false when already completed.
    bool TrySetException(std::exception_ptr exception) const {
        auto state = _owner->State;
        if (state->Completed) return false;
        state->SetException(std::move(exception));
        detail::TaskStateBase::RunContinuations(state->MarkCompleted());
        return true;
    }
    /// Cancels the task (its awaiters get OperationCanceledException); false when already completed.
    bool TrySetCanceled() const {
        return TrySetException(std::make_exception_ptr(OperationCanceledException()));
    }

private:
    struct Owner {
        std::shared_ptr<detail::TaskState<T>> State = std::make_shared<detail::TaskState<T>>();
        ~Owner() {
            if (!State->Completed) State->Abandon();
        }
    };
    std::shared_ptr<Owner> _owner;
};

}  // namespace eng
