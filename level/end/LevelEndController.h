#pragma once

#include <functional>
#include <memory>

#include "combat/areas/LevelIncomeResultData.h"
#include "engine/async/Task.h"
#include "engine/async/WaitScope.h"
#include "engine/core/Ref.h"
#include "level/end/LevelEndHero.h"
#include "level/end/LevelRunResults.h"

class GameSceneTransferingData;
class GameSoundsConfig;
class GameXP_LevelProgressionController;
class LevelLosePopUp;
class LevelWinPopUp;
class TalentsXP_GameProgressionController;

// The two tasks that end a level: they pay the income, record a win's progress in the area's save, write
// the save file and show the result screen, whose home button opens the main menu. The level's task runner
// runs them with the game paused; nothing after them is handled.
class LevelEndController {
public:
    // What the endings use; all but the pop-ups are shared with the rest of the scene.
    struct Links {
        std::shared_ptr<GameSceneTransferingData> DataService;
        std::shared_ptr<TalentsXP_GameProgressionController> TalentsProgression;
        std::shared_ptr<GameXP_LevelProgressionController> LevelProgression;
        std::shared_ptr<GameSoundsConfig> Sounds;
        eng::Ref<LevelWinPopUp> WinPopUp;
        eng::Ref<LevelLosePopUp> LosePopUp;
        // Opens the main menu (the level controller's HandleTriggerLeaveToLobby).
        std::function<void()> LeaveToLobby;
    };

    explicit LevelEndController(Links links);

    // The win: analytics, sound, income, the run's scrolls and items, the area's progress, the save, then
    // the win screen until its home button. Completes after the main menu was asked for.
    eng::Task<> HandleLevelWinTask(LevelRunResults& run, LevelEndHero hero);
    // The loss: the current wave's lose income joins the finished waves' income, which is paid and saved;
    // the area's progress is not advanced. Completes after the main menu was asked for.
    eng::Task<> LaunchLevelLoseTask(LevelRunResults& run, LevelEndHero hero);

    // The summed income of the finished waves and the run's coins, multiplied for the hero.
    static LevelIncomeResultData GetLevelFinishResources(const LevelRunResults& run,
                                                         const LevelEndHero& hero);
    // Multiplies positive coins and talents experience; crystals, zero and negative sums stay.
    static LevelIncomeResultData& ApplyPlayerItemsMultiplyers(LevelIncomeResultData& income,
                                                              const LevelEndHero& hero);
    // Removes every barricade entry: the barricade is rebuilt each level, never kept.
    static void TrimPlayerAbilities(std::vector<AbilityInPocketData>& playerAbilities);

    void AddResourcesIncomeForLevel(const LevelIncomeResultData& income);
    void TryToAddRuntimeItems(const LevelRunResults& run);
    void SaveThisLevelAsFinished(const LevelRunResults& run, const LevelEndHero& hero);
    // Writes the game save file. A failure is logged and the ending goes on: the previous file stays
    // (saves replace the file whole), and the result screen and the way home must still come.
    // Returns false when the file could not be written.
    bool LaunchDataToSave();
    eng::Task<> LaunchLevelWinPopUp(LevelIncomeResultData income);
    eng::Task<> LaunchLevelLosePopUp(LevelIncomeResultData income);
    template <typename TRoute, typename TPopUp>
    eng::Task<> LaunchResultPopUp(TPopUp* popUp, LevelIncomeResultData income,
                                  const char* missingScreenError);
    void HandleTriggerLeaveToLobby();

    // True once an ending has started; a second one is refused.
    bool HasEnded() const { return _hasEnded; }

private:
    bool TryToBeginEnding(const char* ending);
    void PlayEndingSound(bool isWin);

    Links _links;
    bool _hasEnded = false;
    // A result screen's route lives in its coroutine's frame and waits on its own event: the wait ends
    // with this controller, so a run that ends while the screen is up frees the route.
    eng::WaitScope _routeWaits;
};
