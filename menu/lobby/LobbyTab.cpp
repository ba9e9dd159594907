/*
 * Runs the lobby page: it picks an area, shows its progress, scenery, music and main button, and
 * starts the game scene from it. LaunchAreaProgressinitialization is the one place that sets the
 * shown config, record and level, and both the first display and browsing go through it. Play and
 * restart copy that shown state into `_dataService` before LaunchGameScene is raised, so an area
 * has to be shown before either can work.
 */
#include "menu/lobby/LobbyTab.h"

#include <algorithm>
#include <string>

#include "combat/areas/AreaLevelConfig.h"
#include "combat/areas/GameAreaConfig.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "engine/ui/Label.h"
#include "frame/animation/CoroutineTemplate.h"
#include "frame/audio/AudioManager.h"
#include "frame/audio/GameSoundsConfig.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/GameXP_SaveData.h"
#include "level/GameSceneTransferingData.h"
#include "menu/lobby/MainMenuEnvironmentController.h"
#include "menu/lobby/MainMenuSceneContentWidget.h"
#include "menu/tutorial/MainMenuFTUEController.h"

void LobbyTab::Start() {
    StartRoutine(CoroutineTemplate::DoAfterNextFrame([this] { Initialize(); }));
}

void LobbyTab::Initialize() {
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    const int areaCount =
        _gameAreaConfigContainer ? static_cast<int>(_gameAreaConfigContainer->GameAreasConfig.size()) : 0;
    // Later unlocked areas overwrite earlier ones, so the highest index wins: with areas 0 and 2
    // unlocked, 2 is shown. If none is unlocked, or there is no save helper, area 0 remains.
    int shownArea = 0;
    for (int i = 0; i < areaCount; ++i)
        if (save && save->IsGameAreaUnlocked(i)) shownArea = i;
    if (!_gameAreaConfigContainer || !_gameAreaConfigContainer->GetAreaConfig(shownArea)) {
        CustomLogger::LogError("ERROR! No area config for index: " + std::to_string(shownArea));
        return;
    }
    _minPossibleAreasIndex = 0;
    _currentAreaIndex = shownArea;
    // Browsing is bounded by the configured areas, not by the unlocked ones: four areas give a
    // maximum of 3, and a locked area can be viewed with its locked button.
    _maxPossibleAreasIndex = areaCount - 1;
    if (MainMenuSceneContentWidget* content = _mainMenuSceneContentWidget.Get()) {
        content->OnMoveToNextAreaClick.AddListener(eng::Delegate<>(this, &LobbyTab::TryToMoveToNextArea));
        content->OnMoveToPreviousAreaClick.AddListener(
            eng::Delegate<>(this, &LobbyTab::TryToMoveToPreviousArea));
        content->OnPlayLevelClick.AddListener(eng::Delegate<>(this, &LobbyTab::TryToLaunchLevel));
        content->OnAreaRestartClick.AddListener(eng::Delegate<>(this, &LobbyTab::TryToRestartArea));
        content->OnLockedButtonClick.AddListener(
            eng::Delegate<>(this, &LobbyTab::TriggerClickOnLockedButton));
        content->ConnectButtonsSignals();
    }
    LaunchAreaProgressinitialization(_currentAreaIndex, true);
    // The tutorial controller gets its call a frame after the area was shown, so the level its
    // callback launches already has a config and record to hand over.
    StartRoutine(CoroutineTemplate::DoAfterNextFrame([this] {
        if (MainMenuFTUEController* ftue = mainMenuFtueController.Get())
            ftue->OnApplicationLaunch([this] { TryToLaunchLevel(); });
    }));
}

// Shows area `thisAreaIndex` and makes it the one play and restart act on. `force` is passed on to
// the environment switch: true for the first display, false when browsing. A missing config or
// save helper returns before anything changes.
void LobbyTab::LaunchAreaProgressinitialization(int thisAreaIndex, bool force) {
    std::shared_ptr<GameAreaConfig> config =
        _gameAreaConfigContainer ? _gameAreaConfigContainer->GetAreaConfig(thisAreaIndex) : nullptr;
    if (!config) {
        CustomLogger::LogError("ERROR! No area config for index: " + std::to_string(thisAreaIndex));
        return;
    }
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    if (!save) return;
    std::shared_ptr<GameAreaSaveData> record =
        save->GetThisGameArea_SaveData_ByIndex(thisAreaIndex)->AreaSaveData;
    MainMenuSceneContentWidget* content = _mainMenuSceneContentWidget.Get();
    if (content) {
        if (eng::Label* name = content->_areaNameLabel.Get()) name->SetText(config->AreaName);
        content->InitializeAreaProgressWidget(config, record);
    }
    if (config->AreaLevelsConfig.empty()) {
        CustomLogger::LogError("ERROR! Player save index of level is out of bounds");
        return;
    }
    int level = record->NextLevelIndex;
    const bool complete = save->IsGameAreaCurrentlyComplete(thisAreaIndex);
    // Set after the early returns, so an area without levels does not become the current one, and
    // the next browse step still counts from the previous index.
    _currentAreaIndex = thisAreaIndex;
    // A completed area is entered from its first level again. This has to come before the range
    // check, or a next level one past the end would be reported as damage.
    if (complete) level = 0;
    // A damaged record (a negative next level) still hands over a level that exists.
    const int entry = std::clamp(level, 0, static_cast<int>(config->AreaLevelsConfig.size()) - 1);
    // In an area of five levels, a saved index of -1 becomes 0 and an unfinished 7 becomes 4. The
    // correction stays in this tab; the record keeps its number.
    if (entry != level) {
        CustomLogger::LogError("Area " + std::to_string(thisAreaIndex) + " save names level " +
                               std::to_string(level) + ", which the area does not have: level " +
                               std::to_string(entry) + " is played");
        level = entry;
    }
    _currentAreaLevelIndex = level;
    _currentDisplaying_GameArea_Config = config;
    _currentDisplaying_GameArea_SaveData = record;
    _currentDisplaying_GameArea_LevelConfig = config->AreaLevelsConfig[static_cast<size_t>(entry)];
    LaunchMusicForArea();
    // The switch is started without waiting for it, so the button below is set straight away.
    if (MainMenuEnvironmentController* environment = _environmentController.Get())
        environment->ShowCorrectEnvironment(config->EnvironmentType, force).Forget();
    if (content) {
        // The lock is checked first, so a locked area shows the locked button whatever its
        // completion state.
        if (save->IsGameAreaUnlocked(_currentAreaIndex))
            content->ActivateButton(complete ? MainMenuScenePlayButtonType::RestartAre
                                             : MainMenuScenePlayButtonType::PlayLevel);
        else
            content->ActivateButton(MainMenuScenePlayButtonType::Locked);
    }
}

void LobbyTab::LaunchMusicForArea() {
    if (!_currentDisplaying_GameArea_Config || !_soundsConfig) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->TryToPlayMusic(
            _soundsConfig->GetMainMenuMusic(_currentDisplaying_GameArea_Config->EnvironmentType));
}

void LobbyTab::TryToMoveToNextArea() {
    if (_currentAreaIndex + 1 > _maxPossibleAreasIndex) {
        CustomLogger::LogError("SKIP MOVE TO NEXT AREA -> OUT OF BOUNDS");
        return;
    }
    MoveToAnotherGameArea(_currentAreaIndex + 1);
}

void LobbyTab::TryToMoveToPreviousArea() {
    if (_currentAreaIndex - 1 < _minPossibleAreasIndex) {
        CustomLogger::LogError("SKIP MOVE TO PREVIOUS AREA -> OUT OF BOUNDS");
        return;
    }
    MoveToAnotherGameArea(_currentAreaIndex - 1);
}

void LobbyTab::MoveToAnotherGameArea(int gameAreaIndex) {
    LaunchAreaProgressinitialization(gameAreaIndex, false);
}

void LobbyTab::TriggerClickOnLockedButton() {
    CustomLogger::LogUI("CLICK ON LOCKED BUTTON");
}

void LobbyTab::TryToLaunchLevel() {
    SetTransferDataForGameScene();
    TryToLaunchGameScene();
}

void LobbyTab::TryToRestartArea() {
    ResetDataForGameArea();
    TryToLaunchGameScene();
}

// Raises the event on the strength of what `_dataService` holds, not of what is shown, so
// SetTransferDataForGameScene must have run before it.
void LobbyTab::TryToLaunchGameScene() {
    if (CanLaunchLevel()) {
        LaunchGameScene.Invoke();
        return;
    }
    CustomLogger::LogError("ERROR! Can not start the level");
}

bool LobbyTab::CanLaunchLevel() const {
    return _dataService && _dataService->ThisAreaConfig && _dataService->ThisAreaSaveData &&
           _dataService->CurrentLevelConfig;
}

void LobbyTab::SetTransferDataForGameScene() {
    if (!_dataService) return;
    _dataService->AreaIndex = _currentAreaIndex;
    _dataService->AreaLevelIndex = _currentAreaLevelIndex;
    _dataService->ThisAreaConfig = _currentDisplaying_GameArea_Config;
    _dataService->ThisAreaSaveData = _currentDisplaying_GameArea_SaveData;
    _dataService->CurrentLevelConfig = _currentDisplaying_GameArea_LevelConfig;
}

// Clears the run's progress in the shown record: level XP, abilities, next level and watched
// wheels. The record is shared with the save data it was fetched from, so the SaveGame call comes
// after the changes.
void LobbyTab::ResetDataForGameArea() {
    if (const std::shared_ptr<GameAreaSaveData>& record = _currentDisplaying_GameArea_SaveData) {
        record->PlayerLevelXPData = std::make_shared<GameXP_SaveData>();
        record->AvailableAbilities = eng::nrbf::List<std::shared_ptr<AbilityInPocketData>>();
        record->NextLevelIndex = 0;
        record->WheelsWatched = 0;
    }
    // The restart button is shown for a completed area, for which `_currentAreaLevelIndex` was
    // already set to 0, so the level handed over agrees with the record's reset next level.
    SetTransferDataForGameScene();
    if (GameSaveDataHelper* save = GameSaveDataHelper::Instance) save->SaveGame();
}

eng::nrbf::List<std::shared_ptr<AbilityInPocketData>> LobbyTab::GetPlayerAbilitiesAvailableForThisGameArea()
    const {
    if (!_currentDisplaying_GameArea_SaveData) return {};
    return _currentDisplaying_GameArea_SaveData->AvailableAbilities;
}
