#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"

class GameplayStateMachine;

// A playable scene's entry: builds the scene's gameplay states and enters GameState.
class GameplayLoader : public eng::IInitializable {
public:
    explicit GameplayLoader(std::shared_ptr<GameplayStateMachine> gameplayStateMachine);
    static std::shared_ptr<GameplayLoader> Create(eng::Container& container);

    void Initialize() override;

private:
    std::shared_ptr<GameplayStateMachine> _gameplayStateMachine;
};
