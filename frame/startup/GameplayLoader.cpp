/*
 * Starts gameplay through the state machine that Create resolves from the container.
 */
#include "frame/startup/GameplayLoader.h"

#include "engine/core/Log.h"
#include "frame/statemachine/gameplay/GameState.h"
#include "frame/statemachine/gameplay/GameplayStateMachine.h"

GameplayLoader::GameplayLoader(std::shared_ptr<GameplayStateMachine> gameplayStateMachine)
    : _gameplayStateMachine(std::move(gameplayStateMachine)) {}

std::shared_ptr<GameplayLoader> GameplayLoader::Create(eng::Container& container) {
    return std::make_shared<GameplayLoader>(container.Resolve<GameplayStateMachine>());
}

void GameplayLoader::Initialize() {
    // Comes before Enter, so that GameState is entered on a machine that has been initialized.
    _gameplayStateMachine->Initialize();
    _gameplayStateMachine->Enter<GameState>();
    eng::Log::Info("[###] GameState entered");
}
