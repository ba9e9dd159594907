#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/event/Action.h"

namespace SaveLoadSystem {
class ISaveLoadSystem;
}
class ApplicationStateMachine;

// The template UI kit's level counter, kept in the game save; every change writes the save.
class GameProgressController {
public:
    // Raised on every change of the current level.
    eng::Action<> OnProressChanged;
    // Number of build scenes minus the boot scene.
    int LevelsCount = 0;

    GameProgressController(std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                           std::weak_ptr<ApplicationStateMachine> applicationStateMachine);
    static std::shared_ptr<GameProgressController> Create(eng::Container& container);

    // Takes the level from the save; from then on every change is saved.
    void Initialize();

    int CurrentLevel() const { return _currentLevel; }
    void CurrentLevel(int value);

    void NextLevel() { ToLevel(CurrentLevel() + 1); }
    void ToCurrentLevel() { ToLevel(CurrentLevel()); }
    // Stores `level` (saving it), then loads its scene.
    void ToLevel(int level);
    // The build scene of a level: levels 1..LevelsCount map to scenes 1..LevelsCount, then repeat.
    int GetLevelScene(int levelNumber) const;
    void Save();

private:
    std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    // Weak: the machine's start-up state holds this controller.
    std::weak_ptr<ApplicationStateMachine> _applicationStateMachine;
    int _currentLevel = 0;
};
