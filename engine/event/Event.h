#pragma once

#include <algorithm>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/event/Delegate.h"
#include "engine/event/ListenerId.h"

namespace eng {

namespace detail {
template <typename... Args>
struct EventResult {
    using Type = std::tuple<std::decay_t<Args>...>;
};
template <>
struct EventResult<> {
    using Type = void;
};
template <typename A>
struct EventResult<A> {
    using Type = std::decay_t<A>;
};
}  // namespace detail

/// An event that components raise and others listen to. Listeners are either wired with the scene
/// (persistent) or added at run time. Listeners may add or remove listeners while it is raised; those
/// changes take effect at the next raise. Listeners whose owner was destroyed are skipped and dropped
/// (at the next raise, or when a listener is added to a list grown long).
/// Exceptions from a listener propagate to the raiser.
template <typename... Args>
class Event {
public:
    /// What awaiting the next raising yields: nothing, the one argument, or a tuple of the arguments.
    using NextResult = typename detail::EventResult<Args...>::Type;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a listener wired with the scene (RemoveAllListeners keeps it); returns its handle.
    ListenerId AddPersistentListener(Delegate<Args...> call) { return Add(std::move(call), true); }
    /// Adds a run-time listener; returns its handle.
    ListenerId AddListener(Delegate<Args...> call) { return Add(std::move(call), false); }
    /// Adds a run-time listener owned by `owner` (skipped and dropped once `owner` is destroyed).
    template <typename F>
    ListenerId AddListener(const Object& owner, F&& call) {
        return Add(Delegate<Args...>(owner, std::forward<F>(call)), false);
    }
    /// Removes the run-time listener with this handle; unknown handles are ignored.
    void RemoveListener(ListenerId id) {
        Modify();
        std::erase_if(*_listeners, [id](const Listener& l) { return l.Id == id && !l.Persistent; });
    }
    /// Removes the first run-time listener equal to `call` (same receiver and method).
    void RemoveListener(const Delegate<Args...>& call) {
        Modify();
        auto& list = *_listeners;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (!it->Persistent && it->Call == call) {
                list.erase(it);
                return;
            }
    }
    /// Removes every run-time listener; listeners wired with the scene stay.
    void RemoveAllListeners() {
        Modify();
        std::erase_if(*_listeners, [](const Listener& l) { return !l.Persistent; });
    }
    /// Calls every live listener in the order they were added (persistent and run-time alike).
    void Invoke(Args... args) {
        auto snapshot = _listeners;  // shares the list; a change during the raise copies it first
        bool dead = false;
        for (const Listener& l : *snapshot) {
            if (!l.Call.IsAlive()) {
                dead = true;
                continue;
            }
            l.Call(args...);
        }
        if (dead) {
            Modify();
            std::erase_if(*_listeners, [](const Listener& l) { return !l.Call.IsAlive(); });
        }
    }
    /// Number of listeners (both kinds).
    std::size_t ListenerCount() const { return _listeners->size(); }
    /// Number of persistent listeners.
    std::size_t PersistentListenerCount() const {
        std::size_t n = 0;
        for (const Listener& l : *_listeners) n += l.Persistent ? 1 : 0;
        return n;
    }

    /// A task that completes at the next raising of this event with its arguments (a run-time listener that
    /// removes itself first). A raising before this call does not count. If the listener is removed by
    /// someone else, or the event is destroyed, the task never completes.
    Task<NextResult> Next() {
        TaskCompletionSource<NextResult> source;
        auto id = std::make_shared<ListenerId>(0);
        *id = AddListener(Delegate<Args...>([this, source, id](Args... args) {
            RemoveListener(*id);
            if constexpr (std::is_void_v<NextResult>)
                source.TrySetResult();
            else if constexpr (sizeof...(Args) == 1)
                source.TrySetResult(NextResult(args...));
            else
                source.TrySetResult(NextResult(args...));
        }));
        return source.GetTask();
    }

private:
    struct Listener {
        ListenerId Id;
        Delegate<Args...> Call;
        bool Persistent;
    };
    using List = std::vector<Listener>;

    ListenerId Add(Delegate<Args...> call, bool persistent) {
        Modify();
        // Dead listeners go at the next raise; an event that is seldom raised (a pause) but listened to by
        // every short-lived object (each enemy) would grow without end, so a list that has doubled since
        // it was last swept is swept here (amortised constant time).
        if (_listeners->size() >= _sweepAt) {
            std::erase_if(*_listeners, [](const Listener& l) { return !l.Call.IsAlive(); });
            _sweepAt = std::max(FIRST_SWEEP, 2 * _listeners->size());
        }
        ListenerId id = _nextId++;
        _listeners->push_back(Listener{id, std::move(call), persistent});
        return id;
    }
    // Copy-on-write: a raise in progress keeps iterating the list it started with.
    void Modify() {
        if (_listeners.use_count() > 1) _listeners = std::make_shared<List>(*_listeners);
    }

    static constexpr std::size_t FIRST_SWEEP = 32;

    std::shared_ptr<List> _listeners = std::make_shared<List>();
    ListenerId _nextId = 1;
    std::size_t _sweepAt = FIRST_SWEEP;
};

}  // namespace eng
