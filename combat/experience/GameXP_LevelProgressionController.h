#pragma once

#include <memory>

#include "engine/event/Event.h"
#include "engine/event/ListenerId.h"

class GameXP_ConfigsContainer;
class GameXP_LevelProgressionWidget;
class GameXP_SaveData;

// The in-run experience of one level: counts the experience of killed enemies, raises a level-up
// when the bar is full and carries the surplus into the next level.
class GameXP_LevelProgressionController {
public:
    // `onEnemyDiedTriggered` is the wave bookkeeping's kill event, raised with the killed enemy's
    // experience. The widget may be null (no bar is shown).
    GameXP_LevelProgressionController(std::shared_ptr<GameXP_ConfigsContainer> xpLevelConfigContainer,
                                      GameXP_LevelProgressionWidget* gameXP_LevelProgressionWidget,
                                      eng::Event<int>& onEnemyDiedTriggered);
    ~GameXP_LevelProgressionController();
    GameXP_LevelProgressionController(const GameXP_LevelProgressionController&) = delete;
    GameXP_LevelProgressionController& operator=(const GameXP_LevelProgressionController&) = delete;

    // Starts counting from the area's saved level and points; without configuration for the saved
    // level nothing is counted in this level.
    void Initialize(const GameXP_SaveData& saveData);
    void HandleEnemyDied(int xpDropAmount);
    int GetPlayerLevel() const { return _currentGameXP_Level; }
    // The current level and points, as a won level stores them.
    std::shared_ptr<GameXP_SaveData> ExtractPlayerXPData() const;

    // Raised with the in-run level just completed.
    eng::Event<int> TriggerPlayerLevelUp;

private:
    void StopCounting();

    std::shared_ptr<GameXP_ConfigsContainer> _xpLevelConfigContainer;
    GameXP_LevelProgressionWidget* _gameXP_LevelProgressionWidget;
    eng::Event<int>& _onEnemyDiedTriggered;
    int _currentGameXP_Level = 0;
    int _currentGameXP_Points = 0;
    int _currentPlayerXPTargetAmount = 0;
    eng::ListenerId _enemyDiedListener{};
    bool _isListening = false;
    std::shared_ptr<bool> _aliveToken = std::make_shared<bool>(true);
};
