/*
 * Checks what a level's ending pays, what it writes to the save file and when it lets the player
 * go back to the lobby. The fixture puts a LevelEndController over a real save store, talents and
 * in-run XP controllers and the two result pop-ups. A typical test fills a LevelRunResults, starts
 * a win or lose task, reads the labels while the task waits, presses the home button and then
 * reads the file back through a second store. The arithmetic of the income is tested apart from
 * all this, through a static method that needs no save or screen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/areas/AreaLevelConfig.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/experience/GameXP_ConfigsContainer.h"
#include "combat/experience/GameXP_LevelProgressionController.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/talents/TalentsXP_GameProgressionController.h"
#include "engine/core/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/io/File.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "frame/audio/AudioManager.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/save/TalentsXP_SaveDatar.h"
#include "level/GameSceneTransferingData.h"
#include "level/end/LevelEndController.h"
#include "level/popups/result/LevelLosePopUp.h"
#include "level/popups/result/LevelResultPopUpTemplates.h"
#include "level/popups/result/LevelWinPopUp.h"
#include "support/TempFolder.h"
#include "support/UiTestApp.h"

using SaveLoadSystem::SaveLoadSystemBinaryFIle;

namespace {

// The order is coins, crystals, XP, so Income(10, 1, 5) is 10 coins, 1 crystal and 5 XP. The last
// two default to zero for cases that look at coins alone.
LevelIncomeResultData Income(int coins, int crystals = 0, int xp = 0) {
    LevelIncomeResultData income;
    income.CoinsIncome = coins;
    income.CrystalsIncome = crystals;
    income.LevelXPIncome = xp;
    return income;
}

// The incomes are written through pointers that a new EnemyWaveConfig already holds, so nothing is
// allocated for them here.
std::shared_ptr<EnemyWaveConfig> Wave(LevelIncomeResultData win, LevelIncomeResultData lose) {
    auto wave = std::make_shared<EnemyWaveConfig>();
    *wave->WaveWinIncome = win;
    *wave->WaveLoseIncome = lose;
    return wave;
}

AbilityInPocketData Ability(AbilityCardType type, int level) {
    AbilityInPocketData ability;
    ability.AbilityType = type;
    ability.AbilityLevelIndex = level;
    return ability;
}

// One game scene's ending parts over a real save file in a folder of its own.
class LevelEnd : public ::testing::Test {
protected:
    // Order matters here: the store loads before the facade takes it, and the facade must be ready
    // before area 0 can be fetched for the scene data. The controller itself is left to
    // Controller().
    void SetUp() override {
        eng::Preferences::Open(folder.Path() / eng::Preferences::FILE_NAME);
        store = std::make_shared<SaveLoadSystemBinaryFIle>(folder.Path());
        store->Initialize();
        facade.Initialize(store);
        AudioManager::CreateObject();

        level = std::make_shared<AreaLevelConfig>();
        // The three wins add up to 45 coins, 3 crystals and 20 XP. The lose incomes differ (2, 3
        // and 4 coins), so a total shows which wave's lose income was paid.
        level->EnemiesWavesConfig = {Wave(Income(10, 1, 5), Income(2)), Wave(Income(15, 0, 5), Income(3)),
                                     Wave(Income(20, 2, 10), Income(4, 1, 1))};
        data->AreaIndex = 0;
        data->AreaLevelIndex = 0;
        data->CurrentLevelConfig = level;
        // This is the same object the facade holds, not a copy. What a test or the controller
        // changes in it goes out with the next save.
        data->ThisAreaSaveData = facade.GetThisGameArea_SaveData_ByIndex(0)->AreaSaveData;

        // The first rank needs 1000 points and the tests here earn 20 at most, so no rank is
        // gained and the saved points equal the XP income.
        talentRanks->_availableXPLevelConfigs = {std::make_shared<TalentsXP_LevelConfig>(),
                                                 std::make_shared<TalentsXP_LevelConfig>()};
        talentRanks->_availableXPLevelConfigs[0]->MaxXPToReach = 1000;
        talentRanks->_availableXPLevelConfigs[1]->MaxXPToReach = 2000;
        talents = std::make_shared<TalentsXP_GameProgressionController>(nullptr, talentRanks);

        // Steps of 10, 20 and 30 points: 13 points pass the first step and leave 3 towards the
        // second.
        for (int target : {10, 20, 30}) {
            auto step = std::make_shared<GameXP_LevelConfig>();
            step->MaxXPToReach = target;
            xpLevels->_availableXPLevelConfigs.push_back(step);
        }
        // The controller listens to the kills event, so kills.Invoke(n) gives it n points. The
        // default save data starts it with no progress.
        inRunXP = std::make_shared<GameXP_LevelProgressionController>(xpLevels, nullptr, kills);
        inRunXP->Initialize(GameXP_SaveData{});

        canvas = eng::UiFactory::CreateCanvas("PopUps", 10);
        // The fixture keeps plain pointers to both pop-ups. They hang under the canvas, so they
        // live on when the controller is destroyed.
        winPopUp = LevelResultPopUpTemplates::BuildWin(container, &canvas->GetTransform())
                       ->GetComponent<LevelWinPopUp>();
        losePopUp = LevelResultPopUpTemplates::BuildLose(container, &canvas->GetTransform())
                        ->GetComponent<LevelLosePopUp>();
    }

    // Builds the controller once the test has set up what it reads.
    LevelEndController& Controller() {
        // Initialised here and not in SetUp, so a test can still change the rank list first.
        talents->Initialize();
        // A further call replaces the controller with a fresh one that knows nothing of earlier
        // endings. Tests that need the same one again use the controller member.
        controller = std::make_unique<LevelEndController>(
            LevelEndController::Links{data, talents, inRunXP, nullptr, eng::Ref<LevelWinPopUp>(winPopUp),
                                      eng::Ref<LevelLosePopUp>(losePopUp), [this] { ++leftToLobby; }});
        return *controller;
    }

    template <typename TPopUp>
    static void PressHome(TPopUp* popUp) {
        // Fires the button's click event directly, with no pointer input and no frame run. Code
        // waiting for the click continues inside this call.
        popUp->_homeButton->ThisButton()->OnClick.Invoke();
    }

    // The save file as the next launch reads it.
    std::shared_ptr<SaveLoadSystem::SaveData> ReadBack() {
        // A second store over the same folder sees what was written to disk, not what the first
        // store still has in memory.
        SaveLoadSystemBinaryFIle next(folder.Path());
        next.Initialize();
        return next.Data();
    }

    // Members are destroyed from the bottom up: the controller goes before the objects it was
    // linked to, the store before its folder, and the UI app last.
    uitest::UiTestApp ui;
    TempFolder folder;
    std::shared_ptr<SaveLoadSystemBinaryFIle> store;
    GameSaveDataHelper facade{std::make_shared<GameAreaConfigContainer>()};
    eng::Container container;
    std::shared_ptr<AreaLevelConfig> level;
    std::shared_ptr<GameSceneTransferingData> data = std::make_shared<GameSceneTransferingData>();
    std::shared_ptr<TalentsXP_ConfigsContainer> talentRanks = std::make_shared<TalentsXP_ConfigsContainer>();
    std::shared_ptr<TalentsXP_GameProgressionController> talents;
    std::shared_ptr<GameXP_ConfigsContainer> xpLevels = std::make_shared<GameXP_ConfigsContainer>();
    eng::Event<int> kills;
    std::shared_ptr<GameXP_LevelProgressionController> inRunXP;
    eng::Canvas* canvas = nullptr;
    LevelWinPopUp* winPopUp = nullptr;
    LevelLosePopUp* losePopUp = nullptr;
    std::unique_ptr<LevelEndController> controller;
    // Counts calls of the leave callback, so a test can tell one return to the lobby from none or
    // two.
    int leftToLobby = 0;
};

// True when a line of `type` holds `fragment` (channel lines carry their key and colour around the text).
bool Logged(const eng::LogCapture& log, eng::LogType type, const std::string& fragment) {
    for (const std::string& line : log.Messages(type)) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// Two rules are pinned down here: the multiplier touches coins alone, and it applies after the
// waves and the run coins have been summed. No fixture is needed because the method is static.
TEST(LevelFinishIncome, SumsTheWavesAndRunCoinsThenMultipliesForTheHero) {
    struct Case {
        const char* Name;
        std::vector<LevelIncomeResultData> Waves;
        int RuntimeCoins;
        float CoinsMultiplyer;
        LevelIncomeResultData Expected;
    };
    // Fractions are dropped: (10 + 15 + 20) x 1.25 = 56.25 gives 56, and 7 x 0.5 = 3.5 gives 3. A
    // total below zero keeps its value, so -10 + 4 stays -6 and does not become -12. INT_MAX + 1
    // wraps to INT_MIN, which is negative and so skips the multiplier too.
    const Case cases[] = {
        {"first wave lost, lose income only", {Income(10, 2, 4)}, 0, 1.25f, Income(12, 2, 4)},
        {"two wins and 20 run coins at x1.25", {Income(10), Income(15)}, 20, 1.25f, Income(56)},
        {"plain sum at x1.0", {Income(10, 3, 7), Income(15, 1, 2)}, 5, 1.0f, Income(30, 4, 9)},
        {"7 coins at x0.5", {Income(7)}, 0, 0.5f, Income(3)},
        {"negative coins reduce the sum", {Income(10), Income(-4)}, 0, 2.0f, Income(12)},
        {"a negative total is not multiplied", {Income(-10, 0, -3)}, 4, 2.0f, Income(-6, 0, -3)},
        {"zero stays zero", {}, 0, 3.0f, Income(0)},
        {"crystals are never multiplied", {Income(0, 9, 0)}, 0, 3.0f, Income(0, 9, 0)},
        {"sums wrap like 32-bit integers", {Income(INT_MAX), Income(1)}, 0, 2.0f, Income(INT_MIN)},
    };
    for (const Case& c : cases) {
        LevelRunResults run;
        run.CompletedWavesIncomes = c.Waves;
        run.RuntimeCoins = c.RuntimeCoins;
        LevelEndHero hero;
        hero.CoinsMultiplyer = c.CoinsMultiplyer;
        const LevelIncomeResultData income = LevelEndController::GetLevelFinishResources(run, hero);
        // The case name goes into the failure message, since all rows share these three lines.
        EXPECT_EQ(income.CoinsIncome, c.Expected.CoinsIncome) << c.Name;
        EXPECT_EQ(income.CrystalsIncome, c.Expected.CrystalsIncome) << c.Name;
        EXPECT_EQ(income.LevelXPIncome, c.Expected.LevelXPIncome) << c.Name;
    }
}

TEST(LevelFinishIncome, LogsEveryWaveItAdds) {
    // The capture has to exist before the call, or the lines would be logged with nobody
    // collecting them.
    eng::LogCapture log;
    LevelRunResults run;
    run.CompletedWavesIncomes = {Income(10, 1, 5), Income(15, 0, 6)};
    (void)LevelEndController::GetLevelFinishResources(run, LevelEndHero{});
    // The figures are the wave's own, not running totals: the second wave logs 15 coins, where a
    // running sum would show 25. The crystal line comes from the first wave.
    EXPECT_TRUE(log.Contains(eng::LogType::Info, "[###] ADD INCOME FOR WAVE CoinsIncome: 15"));
    EXPECT_TRUE(log.Contains(eng::LogType::Info, "[###] ADD INCOME FOR WAVE LevelXPIncome: 6"));
    EXPECT_TRUE(log.Contains(eng::LogType::Info, "[###] ADD INCOME FOR WAVE CrystalsIncome: 1"));
    EXPECT_TRUE(log.Contains(eng::LogType::Info, "[###] ------------------------------"));
}

TEST_F(LevelEnd, LossInTheThirdWavePaysTwoWinsAndItsLoseIncomeAndKeepsTheAreaWhereItWas) {
    auto area = data->ThisAreaSaveData;
    // The run below spins two wheels. The count must still read 1 afterwards, because a loss does
    // not add them.
    area->WheelsWatched = 1;
    const int coinsBefore = facade.GetCoinsAmount();
    LevelRunResults run;
    run.CompletedWavesIncomes = {*level->EnemiesWavesConfig[0]->WaveWinIncome,
                                 *level->EnemiesWavesConfig[1]->WaveWinIncome};
    // The number is used as a zero-based index, so 2 picks the third wave, whose lose income is 4
    // coins, 1 crystal and 1 XP. The ending adds it to the two wins listed above.
    run.CurrentWaveNumber = 2;
    // Prizes are put into the run on purpose, to show that a loss leaves the wheels and scrolls
    // out of the save.
    run.RuntimeWheelsSpinned = 2;
    run.RuntimeScrollsDataClaimed = {ScrollsRewardData{ScrollType::WeaponScroll, 3}};
    run.ItemsTuntimeGot = {UniversalItemInPocket{}};
    std::vector<AbilityInPocketData> heroAbilities{Ability(AbilityCardType::Barricade, 0)};

    eng::Task<> ending = Controller().LaunchLevelLoseTask(run, LevelEndHero{1.0f, 1.0f, &heroAbilities});
    ASSERT_FALSE(ending.IsCompleted());                        // waits on the lose screen
    EXPECT_EQ(losePopUp->_coinsIncomeLabel->GetText(), "29");  // 10 + 15 + 4
    // Crystals are 1 + 0 + 1 and the XP on the next label is 5 + 5 + 1.
    EXPECT_EQ(losePopUp->_crystalsIncomeLabel->GetText(), "2");
    EXPECT_EQ(losePopUp->_levelXPIncomeLabel->GetText(), "11");
    // The press resumes the waiting task at once, so it can be checked as completed on the next
    // line without running a frame.
    PressHome(losePopUp);
    EXPECT_TRUE(ending.IsCompleted());
    EXPECT_EQ(leftToLobby, 1);

    auto saved = ReadBack();
    EXPECT_EQ(saved->Resources->Coins, coinsBefore + 29);
    EXPECT_EQ(saved->TalentsXP_SaveData->TalentsXP_Points, 11);
    auto savedArea = saved->OrvelleSaveData->GameAreaSaveData[0]->AreaSaveData;
    EXPECT_EQ(savedArea->NextLevelIndex, 0);
    EXPECT_EQ(savedArea->WheelsWatched, 1);
    EXPECT_FALSE(saved->PlayerHeroSaveData->ScrollsInPocket.ContainsKey(ScrollType::WeaponScroll));
    EXPECT_EQ(heroAbilities.size(), 1u);  // a loss trims nothing
}

TEST_F(LevelEnd, WinSavesTheAreasProgressPrizesAndIncome) {
    auto area = data->ThisAreaSaveData;
    // The level played has index 0 but the saved index is 2. Ending at 3 proves that a win raises
    // the saved value by one and does not derive it from the level played, which would give 1.
    area->NextLevelIndex = 2;
    area->WheelsWatched = 3;
    // The expected amounts are relative, so the test does not depend on how many coins a new save
    // starts with.
    const int coinsBefore = facade.GetCoinsAmount();
    kills.Invoke(13);  // in-run level 1 with 3 points
    LevelRunResults run;
    for (const auto& wave : level->EnemiesWavesConfig)
        run.CompletedWavesIncomes.push_back(*wave->WaveWinIncome);
    run.CurrentWaveNumber = 3;
    run.RuntimeCoins = 5;
    // Three wheels were already counted when the level began and two were spun in it, so the area
    // must end at 3 + 2 = 5.
    run.FortuneWheelsSpinnedOnStart = 3;
    run.RuntimeWheelsSpinned = 2;
    // Two rewards of one scroll type must be added up to 5. Storing them one over the other would
    // leave 2.
    run.RuntimeScrollsDataClaimed = {ScrollsRewardData{ScrollType::WeaponScroll, 3},
                                     ScrollsRewardData{ScrollType::WeaponScroll, 2}};
    UniversalItemInPocket amulet;
    amulet.ItemType = ItemType::Amulet;
    amulet.Level = 1;
    run.ItemsTuntimeGot = {amulet};
    // The two barricades have different levels and stand on both sides of the ricochet, so the
    // trimming has to go by type and must not stop at the first match.
    std::vector<AbilityInPocketData> heroAbilities{Ability(AbilityCardType::Barricade, 0),
                                                   Ability(AbilityCardType::Ricochet, 2),
                                                   Ability(AbilityCardType::Barricade, 1)};

    eng::Task<> ending = Controller().HandleLevelWinTask(run, LevelEndHero{2.0f, 1.0f, &heroAbilities});
    ASSERT_FALSE(ending.IsCompleted());
    EXPECT_EQ(winPopUp->_coinsIncomeLabel->GetText(), "100");  // (10 + 15 + 20 + 5) x 2
    PressHome(winPopUp);
    EXPECT_TRUE(ending.IsCompleted());
    EXPECT_EQ(leftToLobby, 1);
    ASSERT_EQ(heroAbilities.size(), 1u);  // the hero's own list loses the barricade too
    EXPECT_EQ(heroAbilities[0].AbilityType, AbilityCardType::Ricochet);

    auto saved = ReadBack();
    EXPECT_EQ(saved->Resources->Coins, coinsBefore + 100);
    // Crystals are 1 + 0 + 2 and XP is 5 + 5 + 10. Neither is doubled by the hero's x2 for coins.
    EXPECT_EQ(saved->Resources->Crystals, 3);
    EXPECT_EQ(saved->TalentsXP_SaveData->TalentsXP_Points, 20);
    auto savedArea = saved->OrvelleSaveData->GameAreaSaveData[0]->AreaSaveData;
    EXPECT_EQ(savedArea->NextLevelIndex, 3);
    EXPECT_EQ(savedArea->WheelsWatched, 5);  // raised by the two wheels of this level
    ASSERT_EQ(savedArea->AvailableAbilities.Count(), 1);
    EXPECT_EQ(savedArea->AvailableAbilities[0]->AbilityType, AbilityCardType::Ricochet);
    EXPECT_EQ(savedArea->AvailableAbilities[0]->AbilityLevelIndex, 2);
    EXPECT_EQ(savedArea->PlayerLevelXPData->GameXP_Level, 1);
    EXPECT_EQ(savedArea->PlayerLevelXPData->GameXP_Points, 3);
    int bowScrolls = 0;
    ASSERT_TRUE(saved->PlayerHeroSaveData->ScrollsInPocket.TryGetValue(ScrollType::WeaponScroll, bowScrolls));
    EXPECT_EQ(bowScrolls, 5);
    const auto& items = saved->PlayerHeroSaveData->ItemsInPockets;
    // A save may hold other items already, so the test asks for at least one and looks at the end
    // of the list, where the new one is added.
    ASSERT_GE(items.Count(), 1);
    EXPECT_EQ(items[items.Count() - 1]->ItemType, ItemType::Amulet);
    EXPECT_EQ(items[items.Count() - 1]->Level, 1);
}

TEST_F(LevelEnd, WithoutTalentsConfigurationTheIncomeIsSkippedButTheWinIsStillSaved) {
    // This has to come before Controller(), which initialises the talents from the list.
    talentRanks->_availableXPLevelConfigs.clear();
    eng::LogCapture log;
    const int coinsBefore = facade.GetCoinsAmount();
    LevelRunResults run;
    run.CompletedWavesIncomes = {Income(50, 5, 5)};
    run.RuntimeScrollsDataClaimed = {ScrollsRewardData{ScrollType::WeaponScroll, 4}};
    std::vector<AbilityInPocketData> heroAbilities;

    eng::Task<> ending = Controller().HandleLevelWinTask(run, LevelEndHero{1.0f, 1.0f, &heroAbilities});
    PressHome(winPopUp);
    ASSERT_TRUE(ending.IsCompleted());
    EXPECT_TRUE(Logged(log, eng::LogType::Info, "LEVEL FINISH INCOME SKIP"));

    auto saved = ReadBack();
    // The skip covers the whole income, coins and crystals as well as XP. The level index and the
    // scrolls are saved all the same.
    EXPECT_EQ(saved->Resources->Coins, coinsBefore);
    EXPECT_EQ(saved->Resources->Crystals, 0);
    EXPECT_EQ(saved->OrvelleSaveData->GameAreaSaveData[0]->AreaSaveData->NextLevelIndex, 1);
    EXPECT_TRUE(saved->PlayerHeroSaveData->ScrollsInPocket.ContainsKey(ScrollType::WeaponScroll));
}

TEST_F(LevelEnd, AFailedSaveKeepsTheOldFileAndStillShowsTheResultAndGoesHome) {
    // Writes a good file first, so there are bytes to compare with after the failed save.
    store->SaveGame();
    const auto before = eng::File::ReadAllBytes(folder.Path() / "GameSave.dat");
    // No temporary file can be made where a folder of its name stands.
    std::filesystem::create_directories(folder.Path() / "GameSave.dat.tmp");
    eng::LogCapture log;
    LevelRunResults run;
    run.CompletedWavesIncomes = {Income(40)};
    std::vector<AbilityInPocketData> heroAbilities;

    eng::Task<> ending = Controller().HandleLevelWinTask(run, LevelEndHero{1.0f, 1.0f, &heroAbilities});
    EXPECT_FALSE(ending.IsCompleted());
    ui.RunSeconds(0.5);
    EXPECT_TRUE(winPopUp->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Logged(log, eng::LogType::Error, "GAME NOT SAVED, PREVIOUS SAVE KEPT"));
    EXPECT_EQ(eng::File::ReadAllBytes(folder.Path() / "GameSave.dat"), before);
    PressHome(winPopUp);
    EXPECT_TRUE(ending.IsCompleted());
    // The failed write ends in the log and not in the task, so the player still gets the result
    // screen and the way home.
    EXPECT_FALSE(ending.IsFaulted());
    EXPECT_EQ(leftToLobby, 1);
}

TEST_F(LevelEnd, ALossQueuedAfterTheLastWavePaysTheWinsWithoutReadingPastTheWaves) {
    eng::LogCapture log;
    LevelRunResults run;
    for (const auto& wave : level->EnemiesWavesConfig)
        run.CompletedWavesIncomes.push_back(*wave->WaveWinIncome);
    // Equals the number of waves, so as an index it is one past the last valid one, 2. The ending
    // must notice this and add no lose income.
    run.CurrentWaveNumber = static_cast<int>(level->EnemiesWavesConfig.size());

    eng::Task<> ending = Controller().LaunchLevelLoseTask(run, LevelEndHero{});
    EXPECT_EQ(run.CompletedWavesIncomes.size(), 3u);
    // 10 + 15 + 20. With the third wave's lose income it would read 49.
    EXPECT_EQ(losePopUp->_coinsIncomeLabel->GetText(), "45");
    EXPECT_TRUE(Logged(log, eng::LogType::Info, "NO LOSE INCOME FOR WAVE 3 OF 3"));
    PressHome(losePopUp);
    EXPECT_TRUE(ending.IsCompleted());
}

TEST_F(LevelEnd, OnlyTheFirstEndingRuns) {
    LevelRunResults run;
    run.CompletedWavesIncomes = {Income(10)};
    const int coinsBefore = facade.GetCoinsAmount();
    eng::Task<> win = Controller().HandleLevelWinTask(run, LevelEndHero{});
    // Goes through the member because Controller() would build a new object with no ending
    // started. The second task comes back already completed, shows no screen and pays nothing.
    eng::Task<> lose = controller->LaunchLevelLoseTask(run, LevelEndHero{});
    EXPECT_TRUE(lose.IsCompleted());
    EXPECT_FALSE(losePopUp->GetGameObject().ActiveSelf());
    PressHome(winPopUp);
    EXPECT_TRUE(win.IsCompleted());
    EXPECT_EQ(facade.GetCoinsAmount(), coinsBefore + 10);
    EXPECT_EQ(leftToLobby, 1);
}

TEST_F(LevelEnd, AnEndingWhoseResultScreenIsStillUpIsFreedWithTheController) {
    // The run ends (the game quits, the scene goes) while the win screen waits for its home button.
    LevelRunResults run;
    run.CompletedWavesIncomes = {Income(10)};
    std::vector<AbilityInPocketData> heroAbilities;
    eng::Task<> win = Controller().HandleLevelWinTask(run, LevelEndHero{1.0f, 1.0f, &heroAbilities});
    ASSERT_FALSE(win.IsCompleted());
    EXPECT_GT(win.State().use_count(), 1);  // its coroutine's promise holds it while it waits
    // Destroying the controller must also drop the coroutine that waits on the pop-up. A count of
    // 1 then means that only the test's own task still holds the state.
    controller.reset();
    ui.App.RunFrame();
    EXPECT_EQ(win.State().use_count(), 1) << "the ending's coroutine and its route outlived the controller";
    PressHome(winPopUp);  // reaches no route any more
    EXPECT_EQ(leftToLobby, 0);
}
