#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/serial/nrbf/List.h"
#include "menu/tabs/MainMenuTabContent.h"

class AbilityInPocketData;
class AreaLevelConfig;
class GameAreaConfig;
class GameAreaConfigContainer;
class GameAreaSaveData;
class GameSceneTransferingData;
class GameSoundsConfig;
class MainMenuEnvironmentController;
class MainMenuFTUEController;
class MainMenuSceneContentWidget;

// The tab a level starts from: one area at a time with its progress, browsing between areas, and play,
// restart or locked. Play and restart fill the hand-over record and raise LaunchGameScene.
class LobbyTab : public MainMenuTabContent {
public:
    eng::Ref<MainMenuSceneContentWidget> _mainMenuSceneContentWidget;
    eng::Ref<MainMenuEnvironmentController> _environmentController;
    std::shared_ptr<GameSoundsConfig> _soundsConfig;
    std::shared_ptr<GameAreaConfigContainer> _gameAreaConfigContainer;
    std::shared_ptr<GameSceneTransferingData> _dataService;
    eng::Ref<MainMenuFTUEController> mainMenuFtueController;

    eng::Event<> LaunchGameScene;

    // Waits a frame after the scene starts, then shows the highest unlocked area.
    void Start() override;

    void Initialize();
    void LaunchAreaProgressinitialization(int thisAreaIndex, bool force);
    void TryToMoveToNextArea();
    void TryToMoveToPreviousArea();
    void MoveToAnotherGameArea(int gameAreaIndex);
    void TriggerClickOnLockedButton();
    void TryToLaunchLevel();
    void TryToRestartArea();
    void TryToLaunchGameScene();
    bool CanLaunchLevel() const;
    void SetTransferDataForGameScene();
    void ResetDataForGameArea();
    void LaunchMusicForArea();
    // The shown area's saved abilities (the list itself), or an empty list before an area is shown.
    eng::nrbf::List<std::shared_ptr<AbilityInPocketData>> GetPlayerAbilitiesAvailableForThisGameArea() const;

    int CurrentAreaIndex() const { return _currentAreaIndex; }
    int CurrentAreaLevelIndex() const { return _currentAreaLevelIndex; }
    const std::shared_ptr<GameAreaSaveData>& CurrentAreaSaveData() const {
        return _currentDisplaying_GameArea_SaveData;
    }

private:
    int _maxPossibleAreasIndex = 0;
    int _minPossibleAreasIndex = 0;
    int _currentAreaIndex = 0;
    int _currentAreaLevelIndex = 0;
    std::shared_ptr<GameAreaConfig> _currentDisplaying_GameArea_Config;
    std::shared_ptr<GameAreaSaveData> _currentDisplaying_GameArea_SaveData;
    std::shared_ptr<AreaLevelConfig> _currentDisplaying_GameArea_LevelConfig;
};
