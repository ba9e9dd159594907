/*
 * Runs one level from start to end through a queue of tasks. Initialize resets the run, prepares
 * the parts, hooks up their events and starts the level. Events such as a finished wave or a
 * level-up put tasks into _tasks, and a single runner, TryToLaunchTasks, takes them one at a time
 * and holds the pause until the queue is empty. HandleTask carries out each task, and its result
 * tells the runner whether the run is over. _currentWaveNumber ties it together: it selects the
 * wave, its incomes and the moment of the win.
 */
#include "level/GameSceneController.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "combat/areas/AreaLevelConfig.h"
#include "combat/areas/EnemyWaveConfig.h"
#include "combat/areas/GameAreaConfig.h"
#include "combat/experience/GameXP_LevelProgressionController.h"
#include "combat/heroes/HeroDataConfig.h"
#include "combat/heroes/HeroDataConfigCollection.h"
#include "combat/talents/TalentsXP_GameProgressionController.h"
#include "combat/waves/EnemySpawnerWidget.h"
#include "combat/waves/EnemyWavesController.h"
#include "combat/wheels/FortuneWheelConfig.h"
#include "combat/wheels/GameAreaFortuneWheelsConfig.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/serial/fields/EnumNames.h"
#include "frame/audio/AudioManager.h"
#include "frame/audio/GameSoundsConfig.h"
#include "frame/devtools/GameTestPanelControlWidget.h"
#include "frame/devtools/PauseWidget_TEST.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "frame/scenes/CustomSceneController.h"
#include "level/GameEnvironmentController.h"
#include "level/GameSceneTransferingData.h"
#include "level/PauseController.h"
#include "level/parts/ILevelEnding.h"
#include "level/parts/ILevelHero.h"
#include "level/parts/ILevelScreens.h"
#include "level/parts/ILevelWall.h"
#include "level/waves/WavesProgressorWidget.h"
#include "services/analytics/CustomAnalyticsProvider.h"
#include "services/rateus/RatePopupController.h"

namespace {

using Nordvik::Features::RatePopup::RatePopupController;

// The two tasks after which the runner stops. It also uses this to decide whether a failed task
// must send the player to the menu.
bool EndsTheRun(GameTaskType task) {
    return task == GameTaskType::LaunchLevelWin || task == GameTaskType::LaunchLevelLose;
}

// A listener that does nothing once the controller is gone (the events it listens to may outlive it).
template <typename... Args, typename F>
eng::Delegate<Args...> WhileAlive(const std::shared_ptr<char>& life, F&& call) {
    // The lambda holds a weak_ptr, so the listener does not prolong the token's life. Once the
    // last shared_ptr to it is gone, expired() is true and the captured controller pointer is not
    // touched.
    return eng::Delegate<Args...>(
        [weak = std::weak_ptr<char>(life), call = std::forward<F>(call)](Args... args) {
            if (!weak.expired()) call(args...);
        });
}

}  // namespace

GameSceneController::GameSceneController(Dependencies dependencies) : _parts(std::move(dependencies)) {}

GameSceneController::~GameSceneController() = default;

// The order matters: counters and indices first, then the hero and the starting abilities, then
// the parts that need them, and the level start last. Data, save and most parts may be null, and
// each is tested before use.
void GameSceneController::Initialize() {
    const std::shared_ptr<GameSceneTransferingData>& data = _parts.DataService;
    const std::shared_ptr<AreaLevelConfig> level = data ? data->CurrentLevelConfig : nullptr;
    // Wheels from earlier runs. Together with _runtimeWheelsSpinned this gives the index of the
    // next wheel.
    _fortuneWheelsSpinnedOnStart = data && data->ThisAreaSaveData ? data->ThisAreaSaveData->WheelsWatched : 0;
    _runtimeWheelsSpinned = 0;
    _runtimeCoins = 0;
    _itemsTuntimeGot.clear();
    _runtimeScrollsDataClaimed.clear();
    _currentWaveNumber = 0;
    _currentWavesAmount = level ? static_cast<int>(level->EnemiesWavesConfig.size()) : 0;
    _tasks.clear();
    _currentAreaIndex = data ? data->AreaIndex : 0;
    _currentLevelIndex = data ? data->AreaLevelIndex : 0;

    _heroConfig = FindHeroConfig();
    if (_parts.WallController) _parts.WallController->Initialize();
    if (_parts.BarricadeController) _parts.BarricadeController->Initialize();
    if (auto* environment = _parts.GameEnvironmentController.Get())
        environment->InitializeCorrectEnvironment(
            data && data->ThisAreaConfig ? data->ThisAreaConfig->EnvironmentType : EnvironmentType::Forest);

    // The hero's own ability joins a copy of the saved list: appending to the saved record itself left one
    // more copy in the save after every level that did not end in a win.
    _startAbilities.clear();
    // Copies the records by value, so changes to _startAbilities during the level do not reach the
    // saved ones. Null entries are dropped.
    if (data && data->ThisAreaSaveData) {
        for (const auto& saved : data->ThisAreaSaveData->AvailableAbilities)
            if (saved) _startAbilities.push_back(*saved);
    }
    // A won level saves the hero's abilities, its own among them: that copy (perhaps raised by cards since)
    // stands for it, since a second one is refused with an error at every later start.
    if (_heroConfig && _heroConfig->DefaultAbilityData) {
        const AbilityInPocketData& own = *_heroConfig->DefaultAbilityData;
        auto saved =
            std::find_if(_startAbilities.begin(), _startAbilities.end(),
                         [&own](const AbilityInPocketData& a) { return a.AbilityType == own.AbilityType; });
        // Leaves one entry per own ability type, at the higher level: saved index 2 and own index
        // 0 stay at 2, while an ability that is not saved is appended as configured.
        if (saved == _startAbilities.end())
            _startAbilities.push_back(own);
        else
            saved->AbilityLevelIndex = std::max(saved->AbilityLevelIndex, own.AbilityLevelIndex);
    }

    if (_parts.PlayerController) {
        // Needs _heroConfig and the finished _startAbilities from above; the hero may be null here
        // when no configuration was found.
        _parts.PlayerController->Initialize(_heroConfig, _parts.TalentsXP_ConfigsContainer, this,
                                            _startAbilities);
        _parts.PlayerController->OnLevelLost().AddListener(
            WhileAlive<>(_life, [this] { AddLastChanceTask(); }));
    }
    if (_parts.EnemyWavesController) {
        // Gets the same count that TryToLaunchWave compares with, so both agree on the last wave.
        _parts.EnemyWavesController->Initialize(_currentWavesAmount);
        _parts.EnemyWavesController->OnWaveFinished.AddListener(
            WhileAlive<>(_life, [this] { AddWaveFinishedTask(); }));
    }
    if (_parts.TalentsXR_ProgressionController) _parts.TalentsXR_ProgressionController->Initialize();
    if (_parts.GameXP_LevelProgressionController) {
        const auto saved =
            data && data->ThisAreaSaveData ? data->ThisAreaSaveData->PlayerLevelXPData : nullptr;
        // Without a saved record the progression starts from a default one.
        _parts.GameXP_LevelProgressionController->Initialize(saved ? *saved : GameXP_SaveData{});
        _parts.GameXP_LevelProgressionController->TriggerPlayerLevelUp.AddListener(
            WhileAlive<int>(_life, [this](int completed) { AddLevelUpTask(completed); }));
    }
    if (auto* waves = _parts.WavesProgressorWidget.Get())
        waves->OnSettingsButtonClick.AddListener(WhileAlive<>(_life, [this] { AddSettingsPopUpTask(); }));
    WireDeveloperButtons();
    if (auto* panel = _parts.GameTestPanelControlWidget.Get()) panel->Initialize();
    // Comes last because it may launch the first wave or start the task runner straight away, and
    // by then the listeners have to be in place.
    HandleLevelStartLogic();
}

// Looks up the configuration of the saved hero type, or of Archer when there is no save. If no
// entry matches, it logs an error and falls back to the first entry; the result is null only if
// the collection is missing, is empty, or begins with a null entry.
std::shared_ptr<HeroDataConfig> GameSceneController::FindHeroConfig() const {
    if (!_parts.HeroDataConfigCollection) return nullptr;
    HeroType type = HeroType::Archer;
    if (GameSaveDataHelper::Instance)
        if (auto hero = GameSaveDataHelper::Instance->HeroSaveData()) type = hero->HeroType;
    for (const auto& hero : _parts.HeroDataConfigCollection->AvailableHeroes)
        if (hero && hero->HeroType == type) return hero;
    CustomLogger::LogError("MISSING HERO CONFIG FOR: " + eng::EnumToString(type));
    const auto& heroes = _parts.HeroDataConfigCollection->AvailableHeroes;
    return heroes.empty() ? nullptr : heroes.front();
}

void GameSceneController::WireDeveloperButtons() {
    PauseWidget_TEST* widget = _parts.PauseResumeWidget.Get();
    if (!widget) return;
    widget->Initiazlie();
    widget->OnPauseClicked.AddListener(WhileAlive<>(_life, [this] { PauseTheGame(); }));
    widget->OnResumeClicked.AddListener(WhileAlive<>(_life, [this] { ResumeTheGame(); }));
    // The forced endings, wheel and level-up go through the same queue as the real ones, so they
    // wait their turn behind tasks already there.
    widget->OnForceLoose.AddListener(WhileAlive<>(_life, [this] { AddLastChanceTask(); }));
    widget->OnForceWin.AddListener(WhileAlive<>(_life, [this] { AddLevelWinTask_GameTest(); }));
    widget->OnForceWheel.AddListener(WhileAlive<>(_life, [this] { AddFortuneWheelTask(); }));
    // The 0 has no effect, since AddLevelUpTask ignores its argument.
    widget->OnForceLevelUp.AddListener(WhileAlive<>(_life, [this] { AddLevelUpTask(0); }));
    widget->OnCoinsIncome.AddListener(
        WhileAlive<int>(_life, [this](int amount) { HandleCoinsIncrement(amount); }));
    widget->OnCrystalsIncome.AddListener(
        WhileAlive<int>(_life, [this](int amount) { HandleCrystalsIncrement(amount); }));
    widget->OnSpeedIncreaseClicked.AddListener(WhileAlive<>(_life, [this] { IncreaseSpeedOfPlayer(); }));
    widget->OnBarricadeClicked.AddListener(WhileAlive<>(_life, [this] {
        if (_parts.BarricadeController) _parts.BarricadeController->TryToImproveWallToLevel(0);
    }));
}

void GameSceneController::HandleLevelStartLogic() {
    TriggerEvent_Level_Start();
    if (_parts.PlayerController) {
        // The hero is unblocked and shooting before the first wave or the free card is dealt with.
        _parts.PlayerController->UnblockController();
        _parts.PlayerController->StartShootingLogic();
    }
    if (_parts.GameSoundsConfig)
        if (auto* music = eng::SceneManager::FindObjectOfType<AudioManager>())
            music->TryToPlayMusic(_parts.GameSoundsConfig->GetgameSceneMusic());
    if (_parts.PlayerController && _parts.PlayerController->CanGiveFreeAbility()) {
        // The free card comes before the first wave, which the queue then launches; no tutorial this level.
        _tasks.push_back(GameTaskType::GiveAbilityForSuperTalent);
        _tasks.push_back(GameTaskType::LaunchWaveStartCustom);
        StartRunnerUnlessPending();
        return;
    }
    if (_parts.Tutorial) _parts.Tutorial->OnGameplayStarted();
    // Called directly rather than queued, so the wave starts without the runner's pause.
    TryToLaunchWave();
}

// ---- Enqueue operations ----

void GameSceneController::Enqueue(GameTaskType task) {
    // The push comes first: a runner started on an empty queue would end at once.
    _tasks.push_back(task);
    StartRunnerUnlessPending();
}

void GameSceneController::StartRunnerUnlessPending() {
    // A pending runner picks up new tasks on its next pass. A second one would run two handlers at
    // the same time and release the pause too early.
    if (_isTasksPending) return;
    // Nobody waits for the runner, so it catches handler exceptions itself.
    TryToLaunchTasks().Forget();
}

void GameSceneController::AddLevelUpTask(int /*completedLevel*/) {
    // The card screen reads the player level when the task runs, not when it is queued, so two
    // quick level-ups may both show the later level.
    Enqueue(GameTaskType::LaunchAbilitiesSelection);
}

void GameSceneController::AddLastChanceTask() {
    // Losing first queues the last chance; the loss itself is queued only if that is not taken.
    Enqueue(GameTaskType::LaunchLastChance);
}

void GameSceneController::AddLevelWinTask() {
    Enqueue(GameTaskType::LaunchLevelWin);
}

void GameSceneController::AddLevelLoseTask() {
    Enqueue(GameTaskType::LaunchLevelLose);
}

void GameSceneController::AddSettingsPopUpTask() {
    Enqueue(GameTaskType::GameSettingsTask);
}

void GameSceneController::AddWaveFinishedTask() {
    // Sent while _currentWaveNumber still names the finished wave; the queued wave change raises
    // it later.
    TriggerEvent_Level_WaveComplete();
    // Needs the data service and its level configuration, which are not tested here.
    const auto& waves = _parts.DataService->CurrentLevelConfig->EnemiesWavesConfig;
    if (_currentWaveNumber >= 0 && _currentWaveNumber < static_cast<int>(waves.size())) {
        const std::shared_ptr<EnemyWaveConfig>& wave = waves[_currentWaveNumber];
        // Collects the win income of each finished wave, in order.
        _completedWavesIncomes.push_back(wave->WaveWinIncome);
        if (wave->LaunchFortuneWheel) {
            // Pushed without starting the runner, so that the wheel, a possible rating prompt and
            // the wave change are all queued before the first of them runs. A wave with a wheel
            // gives wheel, then prompt, then next wave.
            _tasks.push_back(GameTaskType::LaunchFortuneWheel);
            ++_fortuneWheelsShown;
            // The first wheel of the run brings no rating prompt; from the second one on it may.
            if (_fortuneWheelsShown > 1) TryToAddRateUsTask();
        }
    } else {
        CustomLogger::LogError("WAVE FINISHED PAST THE LAST WAVE: " + std::to_string(_currentWaveNumber));
    }
    // Queued even when the number is out of range, so the run goes on to the next check in
    // TryToLaunchWave.
    Enqueue(GameTaskType::LaunchWaveChange);
}

void GameSceneController::TryToAddRateUsTask() {
    // Pushes only; both callers start the runner afterwards.
    if (RatePopupController::CanShowRateUsPopUp()) _tasks.push_back(GameTaskType::ShowRateUs);
}

void GameSceneController::AddFortuneWheelTask() {
    _tasks.push_back(GameTaskType::LaunchFortuneWheel);
    ++_fortuneWheelsShown;
    if (_fortuneWheelsShown > 1) TryToAddRateUsTask();
    // Started last, so a rating prompt is already queued behind the wheel.
    StartRunnerUnlessPending();
}

void GameSceneController::AddLevelWinTask_GameTest() {
    // A forced win counts as if every wave was beaten. The list is emptied first so that waves
    // already finished are not counted twice.
    _completedWavesIncomes.clear();
    if (_parts.DataService && _parts.DataService->CurrentLevelConfig)
        for (const auto& wave : _parts.DataService->CurrentLevelConfig->EnemiesWavesConfig)
            _completedWavesIncomes.push_back(wave->WaveWinIncome);
    AddLevelWinTask();
}

// ---- The runner ----

eng::Task<> GameSceneController::TryToLaunchTasks() {
    // One pass per task, as the chain of fresh invocations would run them; a loop keeps the stack flat.
    while (true) {
        if (_tasks.empty()) {
            // The one place where the runner goes idle. Clearing the flag lets the next Enqueue
            // start a new runner, and the pause is released only now, so the game does not resume
            // between two queued tasks.
            _isTasksPending = false;
            if (_parts.PauseController) _parts.PauseController->ReleasePause(PauseHolder::TaskRunner);
            co_return;
        }
        // Set again on each pass, and the pause is requested again with it under the same holder.
        _isTasksPending = true;
        if (_parts.PauseController) _parts.PauseController->HoldPause(PauseHolder::TaskRunner);
        const GameTaskType task = _tasks.front();
        // Removed before it runs, so a task that fails is not repeated, and tasks added by its
        // handler line up behind those already waiting.
        _tasks.pop_front();
        // Marked before the handler starts, so the run already counts as ended while the win or
        // lose screen is open.
        if (EndsTheRun(task)) _isRunEnded = true;
        bool endedTheRun = false;
        std::string fault;
        // The message is copied out of the handlers because the exception is gone once the catch
        // block ends.
        try {
            endedTheRun = co_await HandleTask(task);
        } catch (const std::exception& error) {
            fault = error.what();
        } catch (...) {
            fault = "unknown exception";
        }
        if (!fault.empty()) {
            // A failing handler must not leave the game paused for good: the task counts as done.
            eng::Log::Exception("Task " + eng::EnumToString(task) + " failed: " + fault);
            // Other failed tasks are simply skipped and the loop goes on with the next one.
            if (EndsTheRun(task)) {
                // The ending could not show its screen: hand the player back to the menu.
                HandleTriggerLeaveToLobby();
                // Treated like a finished ending, so no further task starts while the menu loads.
                endedTheRun = true;
            }
        }
        if (endedTheRun) {
            // Also covers quitting from the settings, which EndsTheRun does not list.
            _isRunEnded = true;
            co_return;  // the runner stays pending and the game paused until the scene is left
        }
    }
}

// Returns true when the level is over and the runner must stop, false when it should take the next
// task.
eng::Task<bool> GameSceneController::HandleTask(GameTaskType task) {
    switch (task) {
        case GameTaskType::LaunchAbilitiesSelection:
        case GameTaskType::GiveAbilityForSuperTalent: {
            // Both card tasks share one path; the flag passed below tells the free card from a
            // level-up. Without a progression controller the level is 0.
            const int level = _parts.GameXP_LevelProgressionController
                                  ? _parts.GameXP_LevelProgressionController->GetPlayerLevel()
                                  : 0;
            co_await LaunchCardsSelectionLogic(level, task == GameTaskType::GiveAbilityForSuperTalent);
            co_return false;
        }
        case GameTaskType::LaunchFortuneWheel:
            co_await handleFortuneWheelTask();
            co_return false;
        case GameTaskType::LaunchLastChance:
            co_await HandleLastChanceTask();
            // False even if the player was not revived: the loss arrives as its own task.
            co_return false;
        case GameTaskType::LaunchWaveChange:
            // The one step that advances the wave. After wave 0 it becomes 1, which
            // TryToLaunchWave then starts or, if the level has a single wave, turns into a win.
            ++_currentWaveNumber;
            TryToLaunchWave();
            co_return false;
        case GameTaskType::LaunchWaveStartCustom:
            // Starts the current wave without advancing, as the first wave after the free card
            // needs.
            TryToLaunchWave();
            co_return false;
        case GameTaskType::GameSettingsTask: {
            // True means the player chose to leave; closing the window lets the queue continue.
            const bool quit = co_await LaunchSettingsPopUp();
            if (!quit) co_return false;
            _isRunEnded = true;
            // Reported before the scene change is requested.
            TriggerEvent_Level_ForceSkip();
            HandleTriggerLeaveToLobby();
            co_return true;
        }
        case GameTaskType::ShowRateUs:
            co_await TryToLaunchRateUsPopUp();
            co_return false;
        case GameTaskType::LaunchLevelWin:
            // Gives the ending this controller to work with. Without an ending the player goes to
            // the menu, and the run still counts as over.
            if (_parts.Ending) {
                co_await _parts.Ending->HandleLevelWinTask(*this);
            } else {
                CustomLogger::LogError("NO LEVEL ENDING IN THIS SCENE: WIN");
                HandleTriggerLeaveToLobby();
            }
            co_return true;
        case GameTaskType::LaunchLevelLose:
            if (_parts.Ending) {
                co_await _parts.Ending->LaunchLevelLoseTask(*this);
            } else {
                CustomLogger::LogError("NO LEVEL ENDING IN THIS SCENE: LOSE");
                HandleTriggerLeaveToLobby();
            }
            co_return true;
    }
    // Reached only by a value outside the cases above; it is logged and the queue goes on.
    CustomLogger::LogError("UNKNOWN GAME TASK: " + std::to_string(static_cast<int>(task)));
    co_return false;
}

void GameSceneController::TryToLaunchWave() {
    // Wave numbers start at 0: with 5 waves, 0 to 4 are played and 5 queues the win. A level
    // without waves has the amount 0 and is won at once.
    if (_currentWaveNumber >= _currentWavesAmount) {
        // When called from a task, the win is picked up by the running loop; when called from the
        // level start, it starts the runner.
        AddLevelWinTask();
        return;
    }
    TriggerEvent_Level_WaveStart();
    PlaySound(GameSoundType::WaveStart);
    // Hands over the wave before the spawner starts below. The index fits because it is below
    // _currentWavesAmount, which was taken from the same list and is 0 without a level
    // configuration.
    if (_parts.EnemyWavesController)
        _parts.EnemyWavesController->SetCurrentWaveData(
            _parts.DataService->CurrentLevelConfig->EnemiesWavesConfig[_currentWaveNumber], _currentAreaIndex,
            _currentWaveNumber);
    if (auto* spawner = _parts.EnemySpawnerWidget.Get()) spawner->StartEnemyWaveSpawnLogic();
}

// The income for losing in the current wave. Null stands for no level data or a number outside the
// list, as after the last wave, so callers have to test it.
std::shared_ptr<LevelIncomeResultData> GameSceneController::CurrentWaveLoseIncome() const {
    if (!_parts.DataService || !_parts.DataService->CurrentLevelConfig) return nullptr;
    const auto& waves = _parts.DataService->CurrentLevelConfig->EnemiesWavesConfig;
    if (_currentWaveNumber < 0 || _currentWaveNumber >= static_cast<int>(waves.size())) return nullptr;
    return waves[_currentWaveNumber]->WaveLoseIncome;
}

void GameSceneController::PauseTheGame() {
    if (_parts.PauseController) _parts.PauseController->PauseTheGame();
}

void GameSceneController::ResumeTheGame() {
    if (_parts.PauseController) _parts.PauseController->ResumeTheGame();
}

// ---- The hero's abilities ----

void GameSceneController::TryToImproveWallToLevel(int targetIndex, bool needParticles) {
    if (_parts.WallController) _parts.WallController->TryToImproveWallToLevel(targetIndex, needParticles);
}

void GameSceneController::TryToApplyBarricade(int targetIndex, bool /*needParticles*/) {
    if (_parts.BarricadeController) _parts.BarricadeController->TryToImproveWallToLevel(targetIndex);
}

void GameSceneController::AddAbilityCoinsIncome(int coinsAmount) {
    // Changes the run's total only. HandleCoinsIncrement, in contrast, writes to the save.
    _runtimeCoins += coinsAmount;
    eng::Log::Info("[###] ADD RUNTIME COINS: " + std::to_string(coinsAmount) +
                   "     NOW: " + std::to_string(_runtimeCoins));
}

// ---- Task handlers ----

eng::Task<> GameSceneController::LaunchCardsSelectionLogic(int completedLevel, bool isFromSuperTalent) {
    TriggerEvent_Abilities_Open();
    PlaySound(GameSoundType::LevelUpOpen);
    // Stays empty without screens; the confirmation below then runs with no cards instead of being
    // skipped.
    std::vector<AbilityInPocketData> claimed;
    if (_parts.Screens) {
        ILevelScreens::CardsClaims claims;
        // These two callbacks only report analytics while the screen is open. The cards take
        // effect after it closes, through DetectConfirmClaimOfAbilities.
        claims.OnFirstClaimedForFree = [this](const AbilityInPocketData& card) {
            DetectConfirmClaimOfAbity_Free(card);
        };
        claims.OnClaimedForVideo = [this](const AbilityInPocketData& card) {
            DetectConfirmClaimOfAbity_Video(card);
        };
        // A local list in the coroutine's frame, so it lives until the awaited screen has
        // finished.
        const std::vector<AbilityInPocketData> owned = _parts.PlayerController
                                                           ? _parts.PlayerController->PlayerAbilities()
                                                           : std::vector<AbilityInPocketData>{};
        claimed = co_await _parts.Screens->ShowCardsSelection(completedLevel, isFromSuperTalent, owned,
                                                              std::move(claims));
    }
    DetectConfirmClaimOfAbilities(claimed);
}

eng::Task<> GameSceneController::handleFortuneWheelTask() {
    const auto& area = _parts.DataService ? _parts.DataService->ThisAreaConfig : nullptr;
    std::shared_ptr<FortuneWheelConfig> config;
    // The index runs on across runs: 3 wheels watched before and 1 spun in this run give index 4.
    if (area && area->FortuneWheelsConfig)
        config = area->FortuneWheelsConfig->GetLevelFortuneWheelConfig(_fortuneWheelsSpinnedOnStart +
                                                                       _runtimeWheelsSpinned);
    // A missing or invalid wheel ends the task normally, so the queue moves on and the wheel index
    // stays as it is.
    if (!config) {
        CustomLogger::LogFortuneWheel("Fail top open fortune wheel.");
        co_return;
    }
    if (!config->IsValid()) {
        CustomLogger::LogFortuneWheel("Fortune wheel is not valid.");
        co_return;
    }
    // An empty optional means that no wheel was shown, either because there are no screens or
    // because they refused.
    std::optional<eng::Task<>> route;
    if (_parts.Screens) {
        const std::vector<AbilityInPocketData> owned = _parts.PlayerController
                                                           ? _parts.PlayerController->PlayerAbilities()
                                                           : std::vector<AbilityInPocketData>{};
        // Rewards are applied through the first callback while the route runs, so nothing is left
        // to do after it ends.
        route = _parts.Screens->TryToShowFortuneWheel(
            config, owned,
            [this](const UniversalFortuneWheelReward& reward) { HandleApplyRewardOfFortuneWheel(reward); },
            [this] { TriggerEvent_FortuneWheel_Respin(); });
    }
    if (!route) {
        CustomLogger::LogFortuneWheel("Can not start fortune wheel route");
        // The next wheel task of the area uses the next wheel.
        ++_runtimeWheelsSpinned;
        co_return;
    }
    // Reported only when there is a route, so refused wheels do not count as opened.
    TriggerEvent_FortuneWheel_Open();
    co_await *route;
}

eng::Task<> GameSceneController::HandleLastChanceTask() {
    TriggerEvent_Level_LastChance_Open();
    co_await LaunchLastChancePopUp();
}

eng::Task<> GameSceneController::LaunchLastChancePopUp() {
    PlaySound(GameSoundType::LastChanceMenu);
    // Without screens nobody can revive, so the run goes straight on to the loss.
    const bool revived = _parts.Screens ? co_await _parts.Screens->ShowLastChance() : false;
    if (revived) {
        PlaySound(GameSoundType::PlayerReview);
        HandleLastChanceSuccessLogic();
    } else {
        // Covers any way of not being revived, including the case without screens.
        TriggerEvent_Level_LastChance_TimeIsUp();
        // Handled after whatever is already queued.
        AddLevelLoseTask();
    }
}

eng::Task<bool> GameSceneController::LaunchSettingsPopUp() {
    // False means do not quit, so without screens the settings task does nothing.
    if (!_parts.Screens) co_return false;
    const std::vector<AbilityInPocketData> owned = _parts.PlayerController
                                                       ? _parts.PlayerController->PlayerAbilities()
                                                       : std::vector<AbilityInPocketData>{};
    co_return co_await _parts.Screens->ShowSettings(owned, _parts.AbilitiesConfigData.get());
}

eng::Task<> GameSceneController::TryToLaunchRateUsPopUp() {
    if (!_parts.Screens) co_return;
    // The route is obtained before the analytics event and awaited after it.
    eng::Task<> route = _parts.Screens->ShowRateUs();
    CustomAnalyticsProvider::Instance()->TriggerRateUsShownAnalytics();
    co_await route;
    // Recorded only after the prompt has closed; an exception on the way leaves it unrecorded.
    RatePopupController::UpdateDataThatRateUsWasShown();
}

// ---- Listeners ----

void GameSceneController::DetectConfirmClaimOfAbity_Free(const AbilityInPocketData& ability) {
    TriggerEvent_Abilities_ClaimFree(ability);
}

void GameSceneController::DetectConfirmClaimOfAbity_Video(const AbilityInPocketData& ability) {
    TriggerEvent_Abilities_ClaimForVideo(ability);
}

void GameSceneController::DetectConfirmClaimOfAbilities(const std::vector<AbilityInPocketData>& abilities) {
    PlaySound(GameSoundType::LevelUpApply);
    // Sent even if there is no player controller to receive the cards.
    TriggerEvent_Abilities_ConfirmClaim(abilities);
    if (!_parts.PlayerController) return;
    _parts.PlayerController->ApplyNewPlayerAbility(abilities, true);
    // Runs after the new cards are in, so it works on the updated set of abilities.
    _parts.PlayerController->TryToApplyHealAbility();
}

void GameSceneController::HandleApplyRewardOfFortuneWheel(const UniversalFortuneWheelReward& wheelReward) {
    TriggerEvent_FortuneWheel_ClaimReward(wheelReward);
    // Each applied reward moves the wheel index on by one, whatever the prize.
    ++_runtimeWheelsSpinned;
    switch (wheelReward.WheelPrizeType) {
        case WheelPrizeType::Money:
            // Coins, scrolls and items are only collected for the run here; an ability goes to the
            // hero at once.
            _runtimeCoins += wheelReward.CoinsReward;
            break;
        case WheelPrizeType::Ability:
            if (_parts.PlayerController)
                _parts.PlayerController->ApplyNewPlayerAbility({wheelReward.AbilityRewardData}, false);
            break;
        case WheelPrizeType::Material: {
            ScrollsRewardData scrolls;
            // Converts the wheel's reward into the record type kept for the run; each win adds its
            // own entry, and equal scroll types are not merged.
            scrolls.ScrollType = wheelReward.ScrollReward.ScrollToUpgrade;
            scrolls.Amount = wheelReward.ScrollReward.Amount;
            _runtimeScrollsDataClaimed.push_back(scrolls);
            break;
        }
        case WheelPrizeType::Item:
            _itemsTuntimeGot.push_back(wheelReward.ItemReward);
            break;
    }
}

void GameSceneController::HandleLastChanceSuccessLogic() {
    TriggerEvent_Level_LastChance_Reviwed();
    // The hero is revived first, then the enemies at the wall are removed.
    if (_parts.PlayerController) _parts.PlayerController->ReviewPLayer();
    if (_parts.WallController) _parts.WallController->KillAllOnWall();
}

void GameSceneController::HandleTriggerLeaveToLobby() {
    // Listeners are told before the scene change is requested, while this scene is still there.
    OnLeaveToLobby.Invoke();
    if (_parts.SceneController) _parts.SceneController->OpenScene(SceneType::MainMenu);
}

// ---- Developer buttons ----

void GameSceneController::HandleCoinsIncrement(int amount) {
    if (!GameSaveDataHelper::Instance) return;
    GameSaveDataHelper::Instance->AddCoinsAmount(amount);
    // Saved at once, so the added coins do not depend on how the level ends.
    GameSaveDataHelper::Instance->SaveGame();
}

void GameSceneController::HandleCrystalsIncrement(int amount) {
    if (!GameSaveDataHelper::Instance) return;
    GameSaveDataHelper::Instance->AddCrystalsAmount(amount);
    GameSaveDataHelper::Instance->SaveGame();
}

void GameSceneController::IncreaseSpeedOfPlayer() {
    if (_parts.PlayerController) _parts.PlayerController->IncreasePlayerSpeed();
}

void GameSceneController::PlaySound(GameSoundType type) const {
    // Sounds are optional: a missing configuration, clip or audio manager means silence, not an
    // error.
    if (!_parts.GameSoundsConfig) return;
    eng::AudioClipPtr clip = _parts.GameSoundsConfig->GetSoundByType(type);
    if (!clip) return;
    if (auto* audio = eng::SceneManager::FindObjectOfType<AudioManager>()) audio->PlaySound(clip);
}

// ---- Analytics ----

void GameSceneController::TriggerEvent_Level_Start() {
    // The analytics methods use the indices stored by Initialize, so they must not run before it.
    // The provider is used without a null test and has to exist.
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_Start(_currentAreaIndex, _currentLevelIndex);
}

void GameSceneController::TriggerEvent_Level_WaveStart() {
    // The wave number is sent as stored, counting from 0.
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_WaveStart(_currentAreaIndex, _currentLevelIndex,
                                                                     _currentWaveNumber);
}

void GameSceneController::TriggerEvent_Level_WaveComplete() {
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_WaveComplete(_currentAreaIndex, _currentLevelIndex,
                                                                        _currentWaveNumber);
}

void GameSceneController::TriggerEvent_Abilities_Open() {
    CustomAnalyticsProvider::Instance()->LaunchEvent_AbilityPopUp_Open(_currentAreaIndex, _currentLevelIndex);
}

void GameSceneController::TriggerEvent_Abilities_ClaimFree(const AbilityInPocketData& ability) {
    CustomAnalyticsProvider::Instance()->LaunchEvent_AbilityPopUp_FirstClaim(_currentAreaIndex,
                                                                             _currentLevelIndex, ability);
}

void GameSceneController::TriggerEvent_Abilities_ClaimForVideo(const AbilityInPocketData& ability) {
    CustomAnalyticsProvider::Instance()->LaunchEvent_AbilityPopUp_TakeAdditionalForVideo(
        _currentAreaIndex, _currentLevelIndex, ability);
}

void GameSceneController::TriggerEvent_Abilities_ConfirmClaim(
    const std::vector<AbilityInPocketData>& abilities) {
    CustomAnalyticsProvider::Instance()->LaunchEvent_AbilityPopUp_ConfirmCLaim(_currentAreaIndex,
                                                                               _currentLevelIndex, abilities);
}

void GameSceneController::TriggerEvent_FortuneWheel_Open() {
    CustomAnalyticsProvider::Instance()->LaunchEvent_FortuneWheel_Open(_currentAreaIndex, _currentLevelIndex);
}

void GameSceneController::TriggerEvent_FortuneWheel_Respin() {
    CustomAnalyticsProvider::Instance()->LaunchEvent_FortuneWheel_RespinClick(_currentAreaIndex,
                                                                              _currentLevelIndex);
}

void GameSceneController::TriggerEvent_FortuneWheel_ClaimReward(const UniversalFortuneWheelReward& reward) {
    CustomAnalyticsProvider::Instance()->LaunchEvent_FortuneWheel_ClaimReward(_currentAreaIndex,
                                                                              _currentLevelIndex, reward);
}

void GameSceneController::TriggerEvent_Level_LastChance_Open() {
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_LastChance_Open(_currentAreaIndex,
                                                                           _currentLevelIndex);
}

void GameSceneController::TriggerEvent_Level_LastChance_Reviwed() {
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_LastChance_Reviewed(_currentAreaIndex,
                                                                               _currentLevelIndex);
}

void GameSceneController::TriggerEvent_Level_LastChance_TimeIsUp() {
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_LastChance_TimeIsUp(_currentAreaIndex,
                                                                               _currentLevelIndex);
}

void GameSceneController::TriggerEvent_Level_Win() {
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_Success(_currentAreaIndex, _currentLevelIndex);
}

void GameSceneController::TriggerEvent_Level_Lose() {
    // Unlike the win event, this one carries the wave in which the run was lost.
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_Fail(_currentAreaIndex, _currentLevelIndex,
                                                                _currentWaveNumber);
}

void GameSceneController::TriggerEvent_Level_ForceSkip() {
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_ForceLeave(_currentAreaIndex, _currentLevelIndex);
}
