/*
 * Adds only the source of the states to the base machine, whose Enter does the switching.
 */
#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "frame/statemachine/StateMachine.h"

class GameplayStatesFactory;

// One per playable scene: playing, won, lost.
class GameplayStateMachine : public Nordvik::StateMachine::StateMachine {
public:
    explicit GameplayStateMachine(std::shared_ptr<GameplayStatesFactory> gameplayStatesFactory);
    static std::shared_ptr<GameplayStateMachine> Create(eng::Container& container);

    // Builds the states without entering one; call it before the first Enter.
    void Initialize() override;

private:
    std::shared_ptr<GameplayStatesFactory> _gameplayStatesFactory;
};
