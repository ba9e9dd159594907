#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "combat/areas/LevelIncomeResultData.h"
#include "combat/hero/IAbilityHolder.h"
#include "combat/wheels/ScrollsRewardData.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"
#include "engine/event/Event.h"
#include "frame/audio/GameSoundType.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/save/UniversalItemInPocket.h"
#include "level/GameTaskType.h"
#include "services/analytics/UniversalFortuneWheelReward.h"

class AbilitiesTreesConfig;
class CustomSceneController;
class EnemySpawnerWidget;
class EnemyWavesController;
class GameEnvironmentController;
class GameSceneTransferingData;
class GameSoundsConfig;
class GameTestPanelControlWidget;
class GameXP_LevelProgressionController;
class HeroDataConfig;
class HeroDataConfigCollection;
class IGameplayTutorial;
class ILevelBarricade;
class ILevelEnding;
class ILevelHero;
class ILevelScreens;
class ILevelWall;
class PauseController;
class PauseWidget_TEST;
class TalentsXP_ConfigsContainer;
class TalentsXP_GameProgressionController;
class WavesProgressorWidget;

// One level of the game scene: starts it, launches its waves, and queues what interrupts play (level-up
// cards, wheels, the last chance, settings, the rating prompt, wave changes, the win and the loss). One
// runner handles the queue first in first out, one task at a time, with the game paused; the game resumes
// when the queue is found empty. A win, a loss or a quit from the settings ends the run: the runner stays
// pending and nothing queued afterwards is handled.
class GameSceneController : public eng::IInitializable, public ILevelAbilityTarget {
public:
    // What the scene hands the controller; set once. The widgets may be null (tests, a scene without a HUD).
    struct Dependencies {
        std::shared_ptr<ILevelHero> PlayerController;
        std::shared_ptr<::EnemyWavesController> EnemyWavesController;
        eng::Ref<::EnemySpawnerWidget> EnemySpawnerWidget;
        std::shared_ptr<ILevelWall> WallController;
        std::shared_ptr<::PauseController> PauseController;
        std::shared_ptr<ILevelBarricade> BarricadeController;
        std::shared_ptr<GameXP_LevelProgressionController> GameXP_LevelProgressionController;
        std::shared_ptr<TalentsXP_GameProgressionController> TalentsXR_ProgressionController;
        eng::Ref<PauseWidget_TEST> PauseResumeWidget;
        eng::Ref<::WavesProgressorWidget> WavesProgressorWidget;
        eng::Ref<::GameTestPanelControlWidget> GameTestPanelControlWidget;
        eng::Ref<::GameEnvironmentController> GameEnvironmentController;
        std::shared_ptr<AbilitiesTreesConfig> AbilitiesConfigData;
        std::shared_ptr<::GameSoundsConfig> GameSoundsConfig;
        std::shared_ptr<::TalentsXP_ConfigsContainer> TalentsXP_ConfigsContainer;
        std::shared_ptr<::HeroDataConfigCollection> HeroDataConfigCollection;
        // The pop-ups of the tasks, the two endings and the in-level tutorial.
        std::shared_ptr<ILevelScreens> Screens;
        std::shared_ptr<ILevelEnding> Ending;
        std::shared_ptr<IGameplayTutorial> Tutorial;
        std::shared_ptr<CustomSceneController> SceneController;
        std::shared_ptr<GameSceneTransferingData> DataService;
    };

    explicit GameSceneController(Dependencies dependencies);
    ~GameSceneController() override;
    GameSceneController(const GameSceneController&) = delete;
    GameSceneController& operator=(const GameSceneController&) = delete;

    // Wires the hero, waves, experience, HUD and developer buttons, then starts the level.
    void Initialize() override;

    // Enqueue operations: each appends, and starts the runner when it is idle.
    void AddLevelUpTask(int completedLevel);
    void AddWaveFinishedTask();
    void AddLastChanceTask();
    void AddLevelWinTask();
    void AddLevelLoseTask();
    void AddSettingsPopUpTask();
    void AddFortuneWheelTask();
    void AddLevelWinTask_GameTest();
    // Appends the rating prompt when it may still be shown; never starts the runner.
    void TryToAddRateUsTask();

    // The runner: handles the queue until it is empty or a task has ended the run. Runs synchronously up
    // to the first pop-up it waits for.
    eng::Task<> TryToLaunchTasks();
    // Launches the current wave, or queues the win past the last one.
    void TryToLaunchWave();

    void PauseTheGame();
    void ResumeTheGame();

    // The hero's abilities reach the wall, the barricade and the run's coins here.
    void TryToImproveWallToLevel(int targetIndex, bool needParticles) override;
    void TryToApplyBarricade(int targetIndex, bool needParticles) override;
    void AddAbilityCoinsIncome(int coinsAmount) override;

    // Task handlers (run by the runner).
    eng::Task<> LaunchCardsSelectionLogic(int completedLevel, bool isFromSuperTalent);
    eng::Task<> handleFortuneWheelTask();
    eng::Task<> HandleLastChanceTask();
    eng::Task<> LaunchLastChancePopUp();
    eng::Task<bool> LaunchSettingsPopUp();
    eng::Task<> TryToLaunchRateUsPopUp();

    // Listeners.
    void DetectConfirmClaimOfAbity_Free(const AbilityInPocketData& ability);
    void DetectConfirmClaimOfAbity_Video(const AbilityInPocketData& ability);
    void DetectConfirmClaimOfAbilities(const std::vector<AbilityInPocketData>& abilities);
    void HandleApplyRewardOfFortuneWheel(const UniversalFortuneWheelReward& wheelReward);
    void HandleLastChanceSuccessLogic();
    void HandleTriggerLeaveToLobby();

    // Developer buttons.
    void HandleCoinsIncrement(int amount);
    void HandleCrystalsIncrement(int amount);
    void IncreaseSpeedOfPlayer();

    // Analytics, one wrapper per moment of the level.
    void TriggerEvent_Level_Start();
    void TriggerEvent_Level_WaveStart();
    void TriggerEvent_Level_WaveComplete();
    void TriggerEvent_Abilities_Open();
    void TriggerEvent_Abilities_ClaimFree(const AbilityInPocketData& ability);
    void TriggerEvent_Abilities_ClaimForVideo(const AbilityInPocketData& ability);
    void TriggerEvent_Abilities_ConfirmClaim(const std::vector<AbilityInPocketData>& abilities);
    void TriggerEvent_FortuneWheel_Open();
    void TriggerEvent_FortuneWheel_Respin();
    void TriggerEvent_FortuneWheel_ClaimReward(const UniversalFortuneWheelReward& reward);
    void TriggerEvent_Level_LastChance_Open();
    void TriggerEvent_Level_LastChance_Reviwed();
    void TriggerEvent_Level_LastChance_TimeIsUp();
    void TriggerEvent_Level_Win();
    void TriggerEvent_Level_Lose();
    void TriggerEvent_Level_ForceSkip();

    // Plays one of the level's event sounds (nothing when it has none).
    void PlaySound(GameSoundType type) const;

    // Run state, read by the level's ending.
    int CurrentWaveNumber() const { return _currentWaveNumber; }
    int CurrentWavesAmount() const { return _currentWavesAmount; }
    int CurrentAreaIndex() const { return _currentAreaIndex; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    const std::vector<std::shared_ptr<LevelIncomeResultData>>& CompletedWavesIncomes() const {
        return _completedWavesIncomes;
    }
    // The lose income of the wave being played; null once every wave has been finished (a loss then pays
    // the finished waves' win incomes only).
    std::shared_ptr<LevelIncomeResultData> CurrentWaveLoseIncome() const;
    int RuntimeCoins() const { return _runtimeCoins; }
    const std::vector<UniversalItemInPocket>& ItemsRuntimeGot() const { return _itemsTuntimeGot; }
    const std::vector<ScrollsRewardData>& RuntimeScrollsDataClaimed() const {
        return _runtimeScrollsDataClaimed;
    }
    int RuntimeWheelsSpinned() const { return _runtimeWheelsSpinned; }
    int FortuneWheelsSpinnedOnStart() const { return _fortuneWheelsSpinnedOnStart; }
    int FortuneWheelsShown() const { return _fortuneWheelsShown; }
    // The abilities the hero started this level with: the saved list plus the hero's own ability (a copy:
    // the saved list is only replaced by a win).
    const std::vector<AbilityInPocketData>& StartAbilities() const { return _startAbilities; }
    const std::shared_ptr<HeroDataConfig>& HeroConfig() const { return _heroConfig; }
    const Dependencies& Parts() const { return _parts; }

    const std::deque<GameTaskType>& PendingTasks() const { return _tasks; }
    bool IsTasksPending() const { return _isTasksPending; }
    // True once a win, a loss or a quit has been handled (or has begun).
    bool IsRunEnded() const { return _isRunEnded; }

    // Raised when the level hands the player back to the main menu.
    eng::Event<> OnLeaveToLobby;

private:
    void Enqueue(GameTaskType task);
    void StartRunnerUnlessPending();
    // Handles one task; true when it ended the run.
    eng::Task<bool> HandleTask(GameTaskType task);
    void HandleLevelStartLogic();
    void WireDeveloperButtons();
    std::shared_ptr<HeroDataConfig> FindHeroConfig() const;

    Dependencies _parts;
    int _currentWaveNumber = 0;
    int _currentWavesAmount = 0;
    std::deque<GameTaskType> _tasks;
    int _currentAreaIndex = 0;
    int _currentLevelIndex = 0;
    int _fortuneWheelsShown = 0;
    std::vector<std::shared_ptr<LevelIncomeResultData>> _completedWavesIncomes;
    int _runtimeCoins = 0;
    std::vector<UniversalItemInPocket> _itemsTuntimeGot;
    std::vector<ScrollsRewardData> _runtimeScrollsDataClaimed;
    int _runtimeWheelsSpinned = 0;
    int _fortuneWheelsSpinnedOnStart = 0;
    bool _isTasksPending = false;
    bool _isRunEnded = false;
    std::vector<AbilityInPocketData> _startAbilities;
    std::shared_ptr<HeroDataConfig> _heroConfig;
    // Listeners on the hero and the developer buttons die with the controller.
    std::shared_ptr<char> _life = std::make_shared<char>();
};
