#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "frame/statemachine/IPayloadState.h"
#include "frame/statemachine/IState.h"

namespace Nordvik::StateMachine {

// States kept by their type; one of them is current.
using StatesMap = std::map<std::type_index, std::shared_ptr<IExitableState>>;

// Thrown when a state type was never registered with the machine.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class StateMachine {
public:
    virtual ~StateMachine() = default;

    // Builds the states; the base has none.
    virtual void Initialize() {}

    // Leaves the current state (if any), then enters TState.
    template <typename TState>
    void Enter() {
        static_assert(std::is_base_of_v<IState, TState>, "TState must be an IState");
        std::shared_ptr<TState> state = ChangeState<TState>();
        state->Enter();
    }

    // Leaves the current state (if any), then enters TState with the payload.
    template <typename TState, typename TPayload>
    void Enter(TPayload payload) {
        static_assert(std::is_base_of_v<IPayloadState<TPayload>, TState>, "TState must take this payload");
        std::shared_ptr<TState> state = ChangeState<TState>();
        state->Enter(std::move(payload));
    }

    // The state entered last, or null before the first Enter.
    const IExitableState* CurrentState() const { return _currentState.get(); }

protected:
    std::optional<StatesMap> _states;
    std::shared_ptr<IExitableState> _currentState;

private:
    template <typename TState>
    std::shared_ptr<TState> ChangeState() {
        // The old state is left even when the new one turns out to be missing.
        if (_currentState != nullptr) {
            _currentState->Exit();
        }
        std::shared_ptr<TState> state = GetState<TState>();
        _currentState = state;
        return state;
    }

    template <typename TState>
    std::shared_ptr<TState> GetState() const {
        if (!_states.has_value()) {
            throw std::logic_error("The states of " + TypeName(typeid(*this)) + " are not built");
        }
        auto found = _states->find(std::type_index(typeid(TState)));
        if (found == _states->end()) {
            throw KeyNotFoundException("The given key '" + TypeName(typeid(TState)) +
                                       "' was not present in the dictionary.");
        }
        return std::static_pointer_cast<TState>(found->second);
    }

    static std::string TypeName(const std::type_info& type);
};

}  // namespace Nordvik::StateMachine
