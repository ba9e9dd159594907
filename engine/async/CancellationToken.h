#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace eng {

namespace detail {
struct CancellationState {
    bool Cancelled = false;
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
        if (auto s = _state.lock()) s->Callbacks.erase(_id);
        _state.reset();
        _id = 0;
    }

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

/// A view of a CancellationTokenSource that waits observe. A default token is never cancelled.
class CancellationToken {
public:
    /// A token that can never be cancelled.
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    /// A token that can never be cancelled.
    static CancellationToken None() { return {}; }
    /// True once its source has been cancelled.
    bool IsCancellationRequested() const { return _state && _state->Cancelled; }
    /// True when the token belongs to a source.
    bool CanBeCanceled() const { return _state != nullptr; }
    /// Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    /// Runs `callback` when the source is cancelled (at once when it already is); the callback may not
    /// throw. The returned registration removes it when destroyed.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const {
        if (!_state) return {};
        if (_state->Cancelled) {
            callback();
            return {};
        }
        std::uint64_t id = _state->NextId++;
        _state->Callbacks.emplace(id, std::move(callback));
        return CancellationRegistration(_state, id);
    }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace eng
