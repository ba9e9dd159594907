#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "frame/statemachine/StateMachine.h"

// Makes the application states through the container, so their dependencies are injected.
class ApplicationStatesFactory {
public:
    explicit ApplicationStatesFactory(eng::Container& container) : _container(container) {}
    static std::shared_ptr<ApplicationStatesFactory> Create(eng::Container& container) {
        return std::make_shared<ApplicationStatesFactory>(container);
    }

    Nordvik::StateMachine::StatesMap CreateStates();

private:
    eng::Container& _container;
};
