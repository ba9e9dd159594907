#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace eng {

/// Ties coroutines' waits to the life of the object that holds this scope. `co_await scope.Bind(task)`
/// completes as `task` does while the scope lives. When the scope goes first, the coroutines awaiting
/// its bound tasks are destroyed at the next task pass (or when the application ends), and with them
/// whatever their frames hold. A coroutine whose frame owns the object that would complete its wait (a
/// route waiting on its own result event) is otherwise kept alive by that wait for good.
/// Main thread only.
class WaitScope {
public:
    WaitScope() = default;
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

    /// A task that completes with `task`'s result or fault while this scope lives, and never after.
    template <typename T>
    Task<T> Bind(Task<T> task) {
        if (!task.IsValid()) throw std::logic_error("WaitScope::Bind on an empty Task");
        DropCompleted();
        auto source = std::make_shared<TaskCompletionSource<T>>();
        Task<T> bound = source->GetTask();
        _pending.push_back({source, bound.State()});
        // Weak both ways: the awaited task's state keeps this callback, so holding it strongly would keep
        // the state alive from within; and the source is the scope's to drop.
        std::weak_ptr<TaskCompletionSource<T>> weakSource = source;
        std::weak_ptr<detail::TaskState<T>> weakState = task.State();
        task.OnCompleted([weakSource, weakState] {
            auto target = weakSource.lock();
            auto state = weakState.lock();
            if (!target || !state) return;
            Forward(*target, *state);
        });
        return bound;
    }

    /// Number of bound tasks not completed yet.
    std::size_t PendingCount() const {
        std::size_t count = 0;
        for (const Entry& e : _pending)
            if (!e.Bound->Completed) ++count;
        return count;
    }

private:
    struct Entry {
        std::shared_ptr<void> Source;  // dropping the last copy abandons the bound task
        std::shared_ptr<detail::TaskStateBase> Bound;
    };

    template <typename T>
    static void Forward(const TaskCompletionSource<T>& target, detail::TaskState<T>& done) {
        if (done.Exception) {
            done.Observed = true;
            target.TrySetException(done.Exception);
        } else if constexpr (std::is_void_v<T>) {
            target.TrySetResult();
        } else if (done.Value) {
            target.TrySetResult(*done.Value);
        }
    }

    void DropCompleted() {
        std::erase_if(_pending, [](const Entry& e) { return e.Bound->Completed; });
    }

    std::vector<Entry> _pending;
};

}  // namespace eng
