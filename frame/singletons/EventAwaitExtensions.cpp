#include "frame/singletons/EventAwaitExtensions.h"

eng::Task<> EventAwaitExtensions::WaitForEventAsync(eng::Event<>& event) {
    // The raising completes a bool source; the caller's awaitable carries no result.
    co_await Wait<bool>(event);
}

eng::Task<bool> EventAwaitExtensions::WaitForEventAsync(eng::Event<bool>& event) {
    return Wait<bool, bool>(event);
}
