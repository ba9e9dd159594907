/*
 * Ends a level once, as a win or as a loss. Both tasks pass the same gate, total the run's income,
 * pay it, save the game and then wait on a result screen that leads to the lobby. A win also hands
 * over the run's items and records the area's progress, while a loss first adds the current wave's
 * lose income. Paying and recording must come before the save, or the file would lack them, and
 * the save comes before the screen, so the result is stored while the player is still looking at
 * it.
 */
#include "level/end/LevelEndController.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "combat/areas/AreaLevelConfig.h"
#include "combat/experience/GameXP_LevelProgressionController.h"
#include "combat/talents/TalentsXP_GameProgressionController.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager.h"
#include "frame/audio/GameSoundsConfig.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/singletons/EventAwaitExtensions.h"
#include "level/GameSceneTransferingData.h"
#include "level/popups/result/LevelLosePopUpRoute.h"
#include "level/popups/result/LevelWinPopUpRoute.h"
#include "services/analytics/CustomAnalyticsProvider.h"

namespace {

// Income sums wrap on overflow, as 32-bit additions do.
int WrappingAdd(int a, int b) {
    // Signed overflow is undefined in C++, so the sum is made in unsigned arithmetic and converted
    // back: 2147483647 + 1 gives -2147483648.
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

}  // namespace

LevelEndController::LevelEndController(Links links) : _links(std::move(links)) {}

// Multipliers apply once to the total and not to each wave, so the fraction is dropped only once.
// Waves of 15 and 15 coins plus 5 run coins at 1.1 give 38.5, paid as 38; wave by wave it would be
// 16 + 16 + 5 = 37.
LevelIncomeResultData LevelEndController::GetLevelFinishResources(const LevelRunResults& run,
                                                                  const LevelEndHero& hero) {
    LevelIncomeResultData result;
    for (const LevelIncomeResultData& wave : run.CompletedWavesIncomes) {
        eng::Log::Info("[###] ADD INCOME FOR WAVE CoinsIncome: " + std::to_string(wave.CoinsIncome));
        eng::Log::Info("[###] ADD INCOME FOR WAVE LevelXPIncome: " + std::to_string(wave.LevelXPIncome));
        eng::Log::Info("[###] ADD INCOME FOR WAVE CrystalsIncome: " + std::to_string(wave.CrystalsIncome));
        eng::Log::Info("[###] ------------------------------");
        result.CoinsIncome = WrappingAdd(result.CoinsIncome, wave.CoinsIncome);
        result.LevelXPIncome = WrappingAdd(result.LevelXPIncome, wave.LevelXPIncome);
        result.CrystalsIncome = WrappingAdd(result.CrystalsIncome, wave.CrystalsIncome);
    }
    result.CoinsIncome = WrappingAdd(result.CoinsIncome, run.RuntimeCoins);
    // The call returns a reference to the local result, which is copied into the return value
    // before the local goes away.
    return ApplyPlayerItemsMultiplyers(result, hero);
}

LevelIncomeResultData& LevelEndController::ApplyPlayerItemsMultiplyers(LevelIncomeResultData& income,
                                                                       const LevelEndHero& hero) {
    // The cast cuts toward zero: 5 coins at 1.25 give 6. The product is a float, so sums above
    // 16777216 can lose their last digits. A total that wrapped to a negative number skips the
    // multiplication.
    if (income.CoinsIncome >= 1) {
        income.CoinsIncome = static_cast<int>(hero.CoinsMultiplyer * static_cast<float>(income.CoinsIncome));
    }
    if (income.LevelXPIncome >= 1) {
        income.LevelXPIncome =
            static_cast<int>(hero.TalentsXPMultiplyer * static_cast<float>(income.LevelXPIncome));
    }
    return income;
}

// Edits the caller's list in place and keeps the order of the remaining entries.
void LevelEndController::TrimPlayerAbilities(std::vector<AbilityInPocketData>& playerAbilities) {
    std::erase_if(playerAbilities,
                  [](const AbilityInPocketData& a) { return a.AbilityType == AbilityCardType::Barricade; });
}

// The flag is set before either task first suspends, so a second ending can't slip in while the
// first waits on its screen. Nothing here resets it: one controller serves one level. The argument
// is used only for the log.
bool LevelEndController::TryToBeginEnding(const char* ending) {
    if (_hasEnded) {
        CustomLogger::LogError(std::string("[###] LEVEL ALREADY ENDED, IGNORE ") + ending);
        return false;
    }
    _hasEnded = true;
    return true;
}

// The music stops even when there is no sound config; only the ending sound is then left out.
void LevelEndController::PlayEndingSound(bool isWin) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) return;
    audio->TryToRemoveMusic();
    if (_links.Sounds) {
        audio->PlaySound(
            _links.Sounds->GetSoundByType(isWin ? GameSoundType::LevelWin : GameSoundType::LevelLose));
    }
}

// The hero is copied into the coroutine, but the run is a reference, and the hero's ability list
// is a plain pointer. The caller must keep both alive until the task completes.
eng::Task<> LevelEndController::HandleLevelWinTask(LevelRunResults& run, LevelEndHero hero) {
    if (!TryToBeginEnding("WIN")) co_return;
    const int area = _links.DataService ? _links.DataService->AreaIndex : 0;
    const int level = _links.DataService ? _links.DataService->AreaLevelIndex : 0;
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_Success(area, level);
    PlayEndingSound(true);
    // Computed once and used for both the payment and the screen, so the player sees exactly the
    // amounts passed on for payment.
    const LevelIncomeResultData income = GetLevelFinishResources(run, hero);
    AddResourcesIncomeForLevel(income);
    TryToAddRuntimeItems(run);
    SaveThisLevelAsFinished(run, hero);
    LaunchDataToSave();
    co_await LaunchLevelWinPopUp(income);
}

eng::Task<> LevelEndController::LaunchLevelLoseTask(LevelRunResults& run, LevelEndHero hero) {
    if (!TryToBeginEnding("LOSE")) co_return;
    const int area = _links.DataService ? _links.DataService->AreaIndex : 0;
    const int level = _links.DataService ? _links.DataService->AreaLevelIndex : 0;
    const std::shared_ptr<AreaLevelConfig> levelConfig =
        _links.DataService ? _links.DataService->CurrentLevelConfig : nullptr;
    // Without a config the amount is 0, so the range test below fails for every wave number and no
    // lose income is added. With 5 waves, wave number 2 adds the third wave's lose income, while 5
    // means all waves are done and adds nothing.
    const int wavesAmount = levelConfig ? static_cast<int>(levelConfig->EnemiesWavesConfig.size()) : 0;
    // A loss can be queued behind the last wave's change (a refused revive while the last enemy fell):
    // every wave was finished and paid its win income then, so no wave's lose income is added.
    if (run.CurrentWaveNumber >= 0 && run.CurrentWaveNumber < wavesAmount) {
        const auto& wave = levelConfig->EnemiesWavesConfig[static_cast<std::size_t>(run.CurrentWaveNumber)];
        // A wave without an entry or without a lose income still appends a default record. The
        // append has to happen before the totals are computed, since they read this list.
        run.CompletedWavesIncomes.push_back(wave && wave->WaveLoseIncome ? *wave->WaveLoseIncome
                                                                         : LevelIncomeResultData{});
    } else {
        CustomLogger::LogError("[###] LEVEL LOST AFTER ITS WAVES, NO LOSE INCOME FOR WAVE " +
                               std::to_string(run.CurrentWaveNumber) + " OF " + std::to_string(wavesAmount));
    }
    CustomAnalyticsProvider::Instance()->LaunchEvent_Level_Fail(area, level, run.CurrentWaveNumber);
    PlayEndingSound(false);
    const LevelIncomeResultData income = GetLevelFinishResources(run, hero);
    AddResourcesIncomeForLevel(income);
    LaunchDataToSave();
    co_await LaunchLevelLosePopUp(income);
}

// Without the progression the payment is skipped with a log entry, and the ending continues to the
// save and the screen.
void LevelEndController::AddResourcesIncomeForLevel(const LevelIncomeResultData& income) {
    if (_links.TalentsProgression == nullptr) {
        CustomLogger::LogError("LEVEL FINISH INCOME SKIP");
        return;
    }
    _links.TalentsProgression->TryToAddLevelEndIncome(income);
}

void LevelEndController::TryToAddRuntimeItems(const LevelRunResults& run) {
    GameSaveDataHelper* save = GameSaveDataHelper::Instance;
    if (save == nullptr) return;
    for (const ScrollsRewardData& scrolls : run.RuntimeScrollsDataClaimed) {
        // The inventory call takes a shared pointer, so every reward gets a new object, separate
        // from the run's own list. The items below are copied for the same reason.
        auto price = std::make_shared<ScrollPrice>();
        price->ScrollToUpgrade = scrolls.ScrollType;
        price->Amount = scrolls.Amount;
        save->AddItemToInventory(price);
    }
    for (const UniversalItemInPocket& item : run.ItemsTuntimeGot) {
        save->AddItemToInventory_Universal(std::make_shared<UniversalItemInPocket>(item));
    }
}

// Advances the area by one level per call, so it relies on the gate in the win task to run once.
// The barricades are trimmed first, even when there is no area record to write to.
void LevelEndController::SaveThisLevelAsFinished(const LevelRunResults& run, const LevelEndHero& hero) {
    if (hero.PlayerAbilities != nullptr) TrimPlayerAbilities(*hero.PlayerAbilities);
    const std::shared_ptr<GameAreaSaveData> area =
        _links.DataService ? _links.DataService->ThisAreaSaveData : nullptr;
    if (area == nullptr) {
        CustomLogger::LogError("[###] NO AREA SAVE DATA, LEVEL PROGRESS NOT RECORDED");
        return;
    }
    area->NextLevelIndex += 1;
    // Assigned and not added, because the count at the start already holds the earlier wheels: 4
    // at the start and 2 in this run give 6.
    area->WheelsWatched = run.FortuneWheelsSpinnedOnStart + run.RuntimeWheelsSpinned;
    if (hero.PlayerAbilities != nullptr) {
        // The old list is replaced whole, so an empty hero list leaves the area with no abilities.
        // Each entry is a new copy, and later changes to the hero's list don't reach the saved
        // one.
        area->AvailableAbilities.Clear();
        for (const AbilityInPocketData& ability : *hero.PlayerAbilities) {
            area->AvailableAbilities.Add(std::make_shared<AbilityInPocketData>(ability));
        }
    }
    if (_links.LevelProgression != nullptr) {
        area->PlayerLevelXPData = _links.LevelProgression->ExtractPlayerXPData();
    }
}

bool LevelEndController::LaunchDataToSave() {
    if (GameSaveDataHelper::Instance == nullptr) {
        CustomLogger::LogError("[###] LEVEL END -> NO SAVE FACADE, GAME NOT SAVED");
        return false;
    }
    // An exception leaving this method would end the calling task before its result screen. Only
    // exceptions derived from std::exception are caught; the result tasks don't use the returned
    // value.
    try {
        GameSaveDataHelper::Instance->SaveGame();
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("[###] LEVEL END -> GAME NOT SAVED, PREVIOUS SAVE KEPT: ") +
                        error.what());
        return false;
    }
    eng::Log::Info("[###] LEVEL END -> GAME SAVED");
    return true;
}

// The win and the lose screens run alike: fill with the income, then home on their home button.
template <typename TRoute, typename TPopUp>
eng::Task<> LevelEndController::LaunchResultPopUp(TPopUp* popUp, LevelIncomeResultData income,
                                                  const char* missingScreenError) {
    // The route is a local of this coroutine, so it exists exactly as long as the coroutine's
    // frame and stays valid while the task is suspended below.
    TRoute route;
    route.Initialize(popUp);
    if (popUp == nullptr) {
        // Without its screen the level still goes home rather than staying paused for good.
        CustomLogger::LogError(missingScreenError);
        HandleTriggerLeaveToLobby();
        co_return;
    }
    route.StartRoute(income);
    // Clearing must come before the home listener and the wait are attached, as it would remove
    // them too. It also drops listeners attached during StartRoute.
    route.CallbackResult.RemoveAllListeners();
    route.CallbackResult.AddListener(eng::Delegate<>([this] { HandleTriggerLeaveToLobby(); }));
    co_await _routeWaits.Bind(EventAwaitExtensions::WaitForEventAsync(route.CallbackResult));
}

// Passes the task on without being a coroutine itself. The income goes by value into the inner
// coroutine's frame and the message is a literal, so nothing refers to this call's locals
// afterwards.
eng::Task<> LevelEndController::LaunchLevelWinPopUp(LevelIncomeResultData income) {
    return LaunchResultPopUp<LevelWinPopUpRoute>(_links.WinPopUp.Get(), std::move(income),
                                                 "[###] NO WIN POP-UP, LEAVE TO LOBBY");
}

eng::Task<> LevelEndController::LaunchLevelLosePopUp(LevelIncomeResultData income) {
    return LaunchResultPopUp<LevelLosePopUpRoute>(_links.LosePopUp.Get(), std::move(income),
                                                  "[###] NO LOSE POP-UP, LEAVE TO LOBBY");
}

// The check matters because calling an empty std::function throws.
void LevelEndController::HandleTriggerLeaveToLobby() {
    if (_links.LeaveToLobby) _links.LeaveToLobby();
}
