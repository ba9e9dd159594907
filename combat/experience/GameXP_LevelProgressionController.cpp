/*
 * Turns kill experience into in-run levels. Initialize loads the saved level and subscribes to the
 * kill event; each kill then adds points in HandleEnemyDied, which either moves the bar or
 * completes the level, and the subscription ends after the last configured level. Points count
 * within the current level, not over the whole run, so level and points have to be saved and
 * restored together.
 */
#include "combat/experience/GameXP_LevelProgressionController.h"

#include <string>

#include "combat/experience/GameXP_ConfigsContainer.h"
#include "combat/experience/GameXP_LevelProgressionWidget.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameXP_SaveData.h"

GameXP_LevelProgressionController::GameXP_LevelProgressionController(
    std::shared_ptr<GameXP_ConfigsContainer> xpLevelConfigContainer,
    GameXP_LevelProgressionWidget* gameXP_LevelProgressionWidget, eng::Event<int>& onEnemyDiedTriggered)
    : _xpLevelConfigContainer(std::move(xpLevelConfigContainer)),
      _gameXP_LevelProgressionWidget(gameXP_LevelProgressionWidget),
      _onEnemyDiedTriggered(onEnemyDiedTriggered) {}

// The kill event may outlive the controller or die first; the listener checks the token instead.
GameXP_LevelProgressionController::~GameXP_LevelProgressionController() = default;

void GameXP_LevelProgressionController::Initialize(const GameXP_SaveData& saveData) {
    const std::shared_ptr<GameXP_LevelConfig> config =
        _xpLevelConfigContainer
            ? _xpLevelConfigContainer->GetXPLevelConfigByLevelNumber(saveData.GameXP_Level)
            : nullptr;
    // Leaves before any field or the subscription is touched, so a missing container or level
    // keeps the level and points as they were.
    if (config == nullptr) {
        CustomLogger::LogGameXpController("ERROR! Can not use empty level config. Aborted.");
        return;
    }
    _currentGameXP_Level = saveData.GameXP_Level;
    _currentGameXP_Points = saveData.GameXP_Points;
    _currentPlayerXPTargetAmount = config->MaxXPToReach;
    if (_gameXP_LevelProgressionWidget != nullptr) {
        _gameXP_LevelProgressionWidget->SetProgressBarStatus(
            _currentGameXP_Level, _currentPlayerXPTargetAmount, _currentGameXP_Points,
            GameXPUpdateType::Initializetion);
    }
    // A second Initialize reloads the numbers but must not add a second listener, which would
    // count each kill twice.
    if (!_isListening) {
        // Held weakly: a shared copy inside the listener would keep the token alive, and the check
        // would not notice the destruction.
        std::weak_ptr<bool> alive = _aliveToken;
        _enemyDiedListener = _onEnemyDiedTriggered.AddListener([this, alive](int xp) {
            if (!alive.expired()) HandleEnemyDied(xp);
        });
        _isListening = true;
    }
}

void GameXP_LevelProgressionController::HandleEnemyDied(int xpDropAmount) {
    CustomLogger::LogGameXpController("ADDED XP: " + std::to_string(xpDropAmount));
    _currentGameXP_Points += xpDropAmount;
    // Reaching the target exactly completes the level: with a target of 100, a total of 99 only
    // moves the bar and 100 goes on.
    if (_currentGameXP_Points < _currentPlayerXPTargetAmount) {
        if (_gameXP_LevelProgressionWidget != nullptr) {
            _gameXP_LevelProgressionWidget->SetProgressBarStatus(
                _currentGameXP_Level, _currentPlayerXPTargetAmount, _currentGameXP_Points,
                GameXPUpdateType::IncreaseXP);
        }
        return;
    }
    // Raised before the level number moves, so a listener that calls GetPlayerLevel still reads
    // the completed level. The last configured level raises it too.
    TriggerPlayerLevelUp.Invoke(_currentGameXP_Level);
    // The container is used without a null check because the listener is added only after
    // Initialize has read a level from it; a direct caller needs a successful Initialize first.
    const std::shared_ptr<GameXP_LevelConfig> next =
        _xpLevelConfigContainer->HasLevelConfig(_currentGameXP_Level + 1)
            ? _xpLevelConfigContainer->GetXPLevelConfigByLevelNumber(_currentGameXP_Level + 1)
            : nullptr;
    if (next == nullptr) {
        // The last configured level is complete: the bar stays full and counting stops.
        _currentGameXP_Points = _currentPlayerXPTargetAmount;
        if (_gameXP_LevelProgressionWidget != nullptr) {
            _gameXP_LevelProgressionWidget->SetProgressBarStatus(
                _currentGameXP_Level, _currentPlayerXPTargetAmount, _currentPlayerXPTargetAmount,
                GameXPUpdateType::IncreaseXP);
        }
        StopCounting();
        return;
    }
    _currentGameXP_Level += 1;
    // The old target is subtracted before it is replaced: 90 points plus 25 against a target of
    // 100 leave 15 for the next level.
    _currentGameXP_Points -= _currentPlayerXPTargetAmount;
    _currentPlayerXPTargetAmount = next->MaxXPToReach;
    if (_gameXP_LevelProgressionWidget != nullptr) {
        _gameXP_LevelProgressionWidget->SetProgressBarStatus(
            _currentGameXP_Level, _currentPlayerXPTargetAmount, _currentGameXP_Points,
            GameXPUpdateType::LevelUp);
    }
}

std::shared_ptr<GameXP_SaveData> GameXP_LevelProgressionController::ExtractPlayerXPData() const {
    auto data = std::make_shared<GameXP_SaveData>();
    data->GameXP_Level = _currentGameXP_Level;
    data->GameXP_Points = _currentGameXP_Points;
    return data;
}

void GameXP_LevelProgressionController::StopCounting() {
    if (!_isListening) return;
    _onEnemyDiedTriggered.RemoveListener(_enemyDiedListener);
    _isListening = false;
}
