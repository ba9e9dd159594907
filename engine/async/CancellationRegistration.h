/*
 * Ties a callback's lifetime to an object: the shared state maps ids to callbacks, and the
 * registration holds one id and erases that entry when it is disposed, destroyed or assigned over.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace eng {

namespace detail {
struct CancellationState {
    bool Cancelled = false;
    // Ids grow from 1, so the ordered map iterates in registration order and 0 can mean no
    // registration.
    std::uint64_t NextId = 1;
    std::map<std::uint64_t, std::function<void()>> Callbacks;
};
}  // namespace detail

/// Unregisters a cancellation callback when destroyed (or on Dispose).
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
        if (this != &other) {
            // The callback held so far is unregistered before the other one is taken over.
            Dispose();
            _state = std::move(other._state);
            _id = other._id;
            other._id = 0;
        }
        return *this;
    }
    ~CancellationRegistration() { Dispose(); }
    /// Removes the callback; it will not run any more.
    void Dispose() {
        // The weak pointer does not keep the state alive; once that is gone, or the id is no
        // longer in the map, this does nothing.
        if (auto s = _state.lock()) s->Callbacks.erase(_id);
        _state.reset();
        _id = 0;
    }

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

}  // namespace eng
