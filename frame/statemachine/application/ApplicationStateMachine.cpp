/*
 * Gets its states from a factory in a separate Initialize step, which must precede the first
 * Enter.
 */
#include "frame/statemachine/application/ApplicationStateMachine.h"

#include "frame/statemachine/application/ApplicationStatesFactory.h"

ApplicationStateMachine::ApplicationStateMachine(
    std::shared_ptr<ApplicationStatesFactory> applicationStatesFactory)
    : _applicationStatesFactory(std::move(applicationStatesFactory)) {}

std::shared_ptr<ApplicationStateMachine> ApplicationStateMachine::Create(eng::Container& container) {
    return std::make_shared<ApplicationStateMachine>(container.Resolve<ApplicationStatesFactory>());
}

void ApplicationStateMachine::Initialize() {
    // Not done in the constructor, because LoadingSceneApplicationState::Create resolves this
    // machine.
    _states = _applicationStatesFactory->CreateStates();
}
