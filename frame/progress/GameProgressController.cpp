/*
 * Holds the current level, keeps it in step with the save and chooses the scene to load for it.
 * Setting the level raises an event, and Initialize attaches Save to that event, so each later set
 * writes the save. The save has to be loaded before Initialize, which throws otherwise.
 */
#include "frame/progress/GameProgressController.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "frame/save/ISaveLoadSystem.h"
#include "frame/statemachine/application/ApplicationStateMachine.h"
#include "frame/statemachine/application/LoadingSceneApplicationState.h"

GameProgressController::GameProgressController(
    std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
    std::weak_ptr<ApplicationStateMachine> applicationStateMachine)
    : LevelsCount(eng::SceneManager::SceneCountInBuildSettings() - 1),
      _saveLoadSystem(std::move(saveLoadSystem)),
      _applicationStateMachine(std::move(applicationStateMachine)) {}

std::shared_ptr<GameProgressController> GameProgressController::Create(eng::Container& container) {
    return std::make_shared<GameProgressController>(container.Resolve<SaveLoadSystem::ISaveLoadSystem>(),
                                                    container.Resolve<ApplicationStateMachine>());
}

void GameProgressController::Initialize() {
    if (_saveLoadSystem->Data() == nullptr) {
        throw std::logic_error("The game save is not loaded");
    }
    _currentLevel = _saveLoadSystem->Data()->Progress->Level;
    // Raised before Save is attached, so listeners learn the loaded level without it being written
    // straight back.
    OnProressChanged.Invoke();
    OnProressChanged += eng::Delegate<>(this, &GameProgressController::Save);
}

void GameProgressController::CurrentLevel(int value) {
    _currentLevel = value;
    OnProressChanged.Invoke();
}

void GameProgressController::ToLevel(int level) {
    CurrentLevel(level);
    // If the state machine is gone, the level has still been stored and no scene is loaded.
    if (auto machine = _applicationStateMachine.lock()) {
        machine->Enter<LoadingSceneApplicationState, int>(GetLevelScene(level));
    }
}

int GameProgressController::GetLevelScene(int levelNumber) const {
    // A level below 1 (a damaged save) would map to the boot scene and start the game over.
    if (levelNumber < 1) {
        eng::Log::Warning("[###] Level " + std::to_string(levelNumber) + " is below 1, opening level 1");
        levelNumber = 1;
    }
    // Shifting by 1 keeps scene 0 out of the cycle: with LevelsCount 5, level 5 gives 4 % 5 + 1 =
    // 5 and level 6 gives 5 % 5 + 1 = 1.
    return ((levelNumber - 1) % LevelsCount) + 1;
}

void GameProgressController::Save() {
    _saveLoadSystem->Data()->Progress->Level = CurrentLevel();
    _saveLoadSystem->SaveGame();
}
