/*
 * Ties state creation to one container, given at construction and used at each CreateStates call.
 */
#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "frame/statemachine/StateMachine.h"

// Makes the gameplay states through the scene's container.
class GameplayStatesFactory {
public:
    explicit GameplayStatesFactory(eng::Container& container) : _container(container) {}
    static std::shared_ptr<GameplayStatesFactory> Create(eng::Container& container) {
        return std::make_shared<GameplayStatesFactory>(container);
    }

    Nordvik::StateMachine::StatesMap CreateStates();

private:
    // Held by reference, not owned: the container must outlive any call to CreateStates.
    eng::Container& _container;
};
