/*
 * Fills the inherited state map from the scene's factory; entering a state is left to the caller.
 */
#include "frame/statemachine/gameplay/GameplayStateMachine.h"

#include "frame/statemachine/gameplay/GameplayStatesFactory.h"

GameplayStateMachine::GameplayStateMachine(std::shared_ptr<GameplayStatesFactory> gameplayStatesFactory)
    : _gameplayStatesFactory(std::move(gameplayStatesFactory)) {}

std::shared_ptr<GameplayStateMachine> GameplayStateMachine::Create(eng::Container& container) {
    return std::make_shared<GameplayStateMachine>(container.Resolve<GameplayStatesFactory>());
}

void GameplayStateMachine::Initialize() {
    // Until this assignment the map is an empty optional, and Enter throws std::logic_error.
    _states = _gameplayStatesFactory->CreateStates();
}
