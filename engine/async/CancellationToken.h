#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/async/CancellationRegistration.h"

namespace eng {

/// A view of a CancellationTokenSource that waits observe. A default token is never cancelled.
class CancellationToken {
public:
    /// A token that can never be cancelled.
    CancellationToken() = default;
    /// A token of a source (made by CancellationTokenSource::Token).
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
