#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"

namespace eng {

/// Signals cancellation to the tokens it hands out. Copies share one signal.
class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

    /// A token observing this source.
    CancellationToken Token() const { return CancellationToken(_state); }
    /// True once Cancel has been called.
    bool IsCancellationRequested() const { return _state->Cancelled; }
    /// Requests cancellation: runs the registered callbacks once, in registration order. Later calls do
    /// nothing.
    void Cancel() {
        if (_state->Cancelled) return;
        _state->Cancelled = true;
        auto callbacks = std::move(_state->Callbacks);
        _state->Callbacks.clear();
        for (auto& [id, callback] : callbacks) callback();
    }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace eng
