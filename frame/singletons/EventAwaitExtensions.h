#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/event/Event.h"

// Turns the next raising of an event into an awaitable result.
class EventAwaitExtensions {
public:
    EventAwaitExtensions() = delete;

    // Completes at the next raising of `event` (a raising before this call does not count).
    static eng::Task<> WaitForEventAsync(eng::Event<>& event);
    // Completes at the next raising of `event` with the raised value.
    static eng::Task<bool> WaitForEventAsync(eng::Event<bool>& event);
    // Completes at the next raising of `event` with the raised value.
    template <typename T>
    static eng::Task<T> WaitForEventAsync(eng::Event<T>& event) {
        return Wait<T, T>(event);
    }

private:
    // Shared by the listener and the caller's task: the event, the listener's handle and the source.
    template <typename TResult, typename... Args>
    struct WaitRecord {
        eng::Event<Args...>* Event = nullptr;
        eng::ListenerId Listener = 0;
        eng::TaskCompletionSource<TResult> Source;
    };

    template <typename TResult, typename... Args>
    static eng::Task<TResult> Wait(eng::Event<Args...>& event) {
        auto record = std::make_shared<WaitRecord<TResult, Args...>>();
        record->Event = &event;
        // The listener holds the record; it removes itself before completing, so a later raising reaches it
        // no more.
        record->Listener = event.AddListener(eng::Delegate<Args...>([record](Args... args) {
            record->Event->RemoveListener(record->Listener);
            if constexpr (sizeof...(Args) == 0) {
                record->Source.TrySetResult(true);
            } else {
                record->Source.TrySetResult(TResult(args...));
            }
        }));
        return record->Source.GetTask();
    }
};
