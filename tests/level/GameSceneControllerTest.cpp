/*
 * Plays whole levels against a LevelWorld and checks the order in which the GameSceneController
 * handles its tasks. Finished waves, level-ups, settings and a lost hero add tasks to one queue;
 * the task being handled has already left it, and the next starts when its pop-up is closed. The
 * world's journal records what was launched, while the captured log lines show pauses and resumes.
 * Each task pauses the game, but it resumes only once the queue has run empty, and a win or loss
 * ends the run without resuming.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "LevelTestWorld.h"
#include "level/GameSceneController.h"

using leveltest::Card;
using leveltest::CountLines;
using leveltest::Journal;
using leveltest::LevelWorld;

namespace {

// The call's parentheses also let a list with commas be passed to the EXPECT macros, which would
// otherwise split it into several arguments.
std::deque<GameTaskType> Tasks(std::initializer_list<GameTaskType> tasks) {
    return std::deque<GameTaskType>(tasks);
}

}  // namespace

TEST(GameSceneController, WheelWaveQueuesWheelThenRateUsFromTheSecondWheelThenWaveChange) {
    using T = GameTaskType;
    // wheelWaves has one flag per wave, telling whether its end opens a wheel. wavesToFinish is
    // chosen so that the last finished wave is a wheel wave and its wheel is still open when the
    // queue is read.
    struct Case {
        const char* name;
        std::vector<bool> wheelWaves;
        bool rateUsShown;
        int wavesToFinish;
        std::deque<GameTaskType> queuedBehindTheWheel;
    };
    const Case cases[] = {
        {"first wheel", {true, true, false}, false, 1, Tasks({T::LaunchWaveChange})},
        {"second wheel", {true, true, false}, false, 2, Tasks({T::ShowRateUs, T::LaunchWaveChange})},
        {"second wheel, rating already given", {true, true, false}, true, 2, Tasks({T::LaunchWaveChange})},
        {"second wheel after a plain wave",
         {true, false, true},
         false,
         3,
         Tasks({T::ShowRateUs, T::LaunchWaveChange})},
    };
    for (const Case& c : cases) {
        LevelWorld world(c.wheelWaves, 5, c.rateUsShown);
        GameSceneController& level = world.Start();
        for (int wave = 0; wave < c.wavesToFinish; ++wave) {
            // A wheel left open by the previous wave blocks the queue, so it's closed before the
            // next wave can end. In the last case, with wheels after waves 0 and 2, it's closed
            // before wave 1 only, and the third finish opens the second wheel.
            if (wave > 0 && c.wheelWaves[wave - 1]) world.Screens->CloseWheel();
            world.FinishWave();
        }
        // The wheel is the task being handled; what follows it waits in the queue.
        EXPECT_EQ(world.Log.back(), "Wheel") << c.name;
        EXPECT_EQ(level.PendingTasks(), c.queuedBehindTheWheel) << c.name;
        EXPECT_TRUE(world.Hero->Blocked) << c.name;
    }
}

TEST(GameSceneController, LastWaveChangeQueuesTheWinInTheSameChain) {
    LevelWorld world({false, false});
    GameSceneController& level = world.Start();
    world.FinishWave();
    // Capturing starts after the first wave change, so the counts below cover the final chain
    // alone.
    eng::LogCapture log;
    world.FinishWave();
    EXPECT_EQ(world.Log, (Journal{"Tutorial", "Wave 0", "Wave 1", "Win"}));
    EXPECT_EQ(CountLines(log, "PAUSE THE GAME"), 2);  // the wave change, then the win
    EXPECT_EQ(CountLines(log, "RESUME THE GAME"), 0);
    EXPECT_TRUE(level.IsRunEnded());
    EXPECT_EQ(world.Ending->WaveAtEnd, 2);
    EXPECT_EQ(level.CompletedWavesIncomes().size(), 2u);
}

TEST(GameSceneController, RefusedLastChanceLosesAfterEveryQueuedTask) {
    LevelWorld world({false, false});
    GameSceneController& level = world.Start();
    // The last-chance pop-up opens at once and holds the queue, so the two tasks added next have
    // to wait behind it.
    world.Hero->LevelLost.Invoke();
    level.AddLevelUpTask(0);
    level.AddSettingsPopUpTask();
    world.Screens->CloseLastChance(false);
    // The cards are handled next; the loss waits behind the settings that were queued before it.
    EXPECT_EQ(world.Log.back(), "Cards");
    EXPECT_EQ(level.PendingTasks(), Tasks({GameTaskType::GameSettingsTask, GameTaskType::LaunchLevelLose}));
    world.Screens->CloseCards();
    world.Screens->CloseSettings(false);
    EXPECT_EQ(world.Log, (Journal{"Tutorial", "Wave 0", "LastChance", "Cards", "Settings", "Lose"}));
    EXPECT_TRUE(world.Hero->Blocked);
    EXPECT_TRUE(level.IsRunEnded());
}

TEST(GameSceneController, RevivedLastChanceGoesOnWithTheLevel) {
    LevelWorld world({false, false});
    GameSceneController& level = world.Start();
    world.Hero->LevelLost.Invoke();
    world.Screens->CloseLastChance(true);
    // Reviving adds no loss task, so the queue is empty afterwards and the hero is released.
    EXPECT_EQ(world.Log, (Journal{"Tutorial", "Wave 0", "LastChance", "Revived"}));
    EXPECT_FALSE(world.Hero->Blocked);
    EXPECT_FALSE(level.IsTasksPending());
}

TEST(GameSceneController, NothingStartsOnceAWinOrALossHasBegun) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. They receive the
        // world as an argument since each case builds its own.
        void (*end)(LevelWorld&);
        const char* ending;
    };
    const Case cases[] = {
        {"win", [](LevelWorld& w) { w.Level->AddLevelWinTask(); }, "Win"},
        {"loss", [](LevelWorld& w) { w.Level->AddLevelLoseTask(); }, "Lose"},
        {"debug win", [](LevelWorld& w) { w.Level->AddLevelWinTask_GameTest(); }, "Win"},
    };
    for (const Case& c : cases) {
        LevelWorld world({false, true});
        GameSceneController& level = world.Start();
        c.end(world);
        ASSERT_EQ(world.Log.back(), c.ending) << c.name;
        eng::LogCapture log;
        // The journal is copied after the ending was launched. Each request that follows, from a
        // level-up to a finished wave, must leave it as it is.
        const Journal before = world.Log;
        level.AddLevelUpTask(0);
        level.AddFortuneWheelTask();
        level.AddSettingsPopUpTask();
        level.AddLevelWinTask();
        world.Hero->LevelLost.Invoke();
        world.FinishWave();
        world.Ending->Screen.TrySetResult();  // the result screen was left
        world.App.RunSeconds(0.1);
        EXPECT_EQ(world.Log, before) << c.name;
        EXPECT_EQ(CountLines(log, "PAUSE THE GAME"), 0) << c.name;
        EXPECT_EQ(CountLines(log, "RESUME THE GAME"), 0) << c.name;
        EXPECT_TRUE(world.Hero->Blocked) << c.name;
        // An ended run keeps reporting pending tasks and keeps the hero blocked, even after the
        // result screen has completed, so play can't go on behind it.
        EXPECT_TRUE(level.IsTasksPending()) << c.name;
    }
}

TEST(GameSceneController, TwoLevelUpsShowTwoCardPopUpsWithTheGamePausedThroughout) {
    LevelWorld world({false});
    GameSceneController& level = world.Start();
    eng::LogCapture log;
    level.AddLevelUpTask(0);
    level.AddLevelUpTask(1);
    EXPECT_EQ(world.Screens->Cards.size(), 1u);
    world.Screens->CloseCards({Card(AbilityCardType::FireArrow)});
    EXPECT_TRUE(world.Hero->Blocked);
    EXPECT_EQ(CountLines(log, "RESUME THE GAME"), 0);
    EXPECT_EQ(world.Screens->Cards.size(), 1u);  // the second pop-up
    world.Screens->CloseCards({Card(AbilityCardType::FrostArrow), Card(AbilityCardType::PlayerShield)});
    EXPECT_FALSE(world.Hero->Blocked);
    // Both pop-ups pause, but the first one closes with the second still queued, so only the
    // second close resumes.
    EXPECT_EQ(CountLines(log, "PAUSE THE GAME"), 2);
    EXPECT_EQ(CountLines(log, "RESUME THE GAME"), 1);
    // Each pop-up's claims are applied together, once it has closed, in claim order.
    ASSERT_EQ(world.Hero->Applied.size(), 2u);
    EXPECT_EQ(world.Hero->Applied[0].size(), 1u);
    EXPECT_EQ(world.Hero->Applied[1][0].AbilityType, AbilityCardType::FrostArrow);
    EXPECT_EQ(world.Hero->Applied[1][1].AbilityType, AbilityCardType::PlayerShield);
}

TEST(GameSceneController, WheelThatCannotOpenIsLoggedAndTheLevelGoesOn) {
    struct Case {
        const char* name;
        int wheels;          // valid wheels of the area
        bool emptyWheel;     // the area's only wheel has no prize sources
        bool routeCanStart;  // the wheel pop-up can start
        const char* line;
        int wheelsSpinned;  // only the unstartable route moves on to the next wheel
    };
    const Case cases[] = {
        {"fewer wheels than wheel waves", 0, false, true, "Fail top open fortune wheel.", 0},
        {"wheel without prizes", 0, true, true, "Fortune wheel is not valid.", 0},
        {"route cannot start", 1, false, false, "Can not start fortune wheel route", 1},
    };
    for (const Case& c : cases) {
        LevelWorld world({true, false}, c.wheels);
        // The case asks for zero valid wheels, so this config without prizes becomes the only one
        // in the area's collection.
        if (c.emptyWheel)
            world.Data->ThisAreaConfig->FortuneWheelsConfig->FortuneWheelsCollection.push_back(
                std::make_shared<FortuneWheelConfig>());
        world.Screens->WheelCanStart = c.routeCanStart;
        GameSceneController& level = world.Start();
        eng::LogCapture log;
        world.FinishWave();
        EXPECT_EQ(CountLines(log, c.line), 1) << c.name;
        // A wheel that fails to open is skipped, not retried: the wave change queued behind it
        // still runs and brings Wave 1.
        EXPECT_EQ(world.Log, (Journal{"Tutorial", "Wave 0", "Wave 1"})) << c.name;
        EXPECT_EQ(level.RuntimeWheelsSpinned(), c.wheelsSpinned) << c.name;
        EXPECT_FALSE(world.Hero->Blocked) << c.name;
    }
}

TEST(GameSceneController, WheelsUseTheAreaListAcrossLevelsAndPrizesStayInTheRun) {
    LevelWorld world({true, false});
    world.Data->ThisAreaSaveData->WheelsWatched = 4;  // the area's fifth wheel is the last one
    GameSceneController& level = world.Start();
    world.FinishWave();
    ASSERT_EQ(world.Log.back(), "Wheel");
    UniversalFortuneWheelReward coins;
    coins.WheelPrizeType = WheelPrizeType::Money;
    coins.CoinsReward = 250;
    // Both prizes arrive while the wheel is still open. Money is kept as a coin total and material
    // as an entry in the list of claimed scrolls.
    world.Screens->OnReward(coins);
    UniversalFortuneWheelReward scrolls;
    scrolls.WheelPrizeType = WheelPrizeType::Material;
    scrolls.ScrollReward.Amount = 3;
    world.Screens->OnReward(scrolls);
    world.Screens->CloseWheel();
    EXPECT_EQ(level.RuntimeCoins(), 250);
    ASSERT_EQ(level.RuntimeScrollsDataClaimed().size(), 1u);
    EXPECT_EQ(level.RuntimeScrollsDataClaimed()[0].Amount, 3);
    EXPECT_EQ(level.RuntimeWheelsSpinned(), 2);
    EXPECT_EQ(world.Data->ThisAreaSaveData->WheelsWatched, 4);  // the save is the ending's to change
}

TEST(GameSceneController, StartSuperTalentShowsCardsBeforeTheFirstWaveWithoutTheTutorial) {
    LevelWorld world({false, false});
    // The free ability makes the level open with a card choice in place of the tutorial, and the
    // start of the first wave waits in the queue behind it.
    world.Hero->FreeAbility = true;
    GameSceneController& level = world.Start();
    EXPECT_EQ(world.Log, (Journal{"SuperCards"}));
    EXPECT_EQ(level.PendingTasks(), Tasks({GameTaskType::LaunchWaveStartCustom}));
    EXPECT_TRUE(world.Hero->Blocked);
    world.Screens->CloseCards({Card(AbilityCardType::CoinsIncome)});
    // The first wave is launched, not advanced past.
    EXPECT_EQ(world.Log, (Journal{"SuperCards", "Wave 0"}));
    EXPECT_EQ(level.CurrentWaveNumber(), 0);
    EXPECT_FALSE(world.Hero->Blocked);
}

TEST(GameSceneController, ScriptedThreeWaveLevelWithTwoWheelsPausesAndResumesAsOften) {
    LevelWorld world({true, true, false});
    eng::LogCapture log;
    GameSceneController& level = world.Start();
    world.FinishWave();  // wheel, wave change
    world.Screens->CloseWheel();
    level.AddLevelUpTask(0);  // a level-up between two waves: cards
    world.Screens->CloseCards({Card(AbilityCardType::FireArrow)});
    world.FinishWave();  // wheel, rate-us, wave change
    world.Screens->CloseWheel();
    world.Screens->CloseRateUs();
    world.FinishWave();  // wave change, win
    EXPECT_EQ(world.Log, (Journal{"Tutorial", "Wave 0", "Wheel", "Wave 1", "Cards", "Wheel", "RateUs",
                                  "Wave 2", "Win"}));
    // Counted by chain: wheel and wave change make 2, cards 1, wheel, rate-us and wave change 3,
    // the last wave change and win 2, together 8. The first three chains each end in a resume; the
    // one with the win doesn't.
    EXPECT_EQ(CountLines(log, "PAUSE THE GAME"), 8);
    EXPECT_EQ(CountLines(log, "RESUME THE GAME"), 3);
    EXPECT_TRUE(world.Hero->Blocked);
}

TEST(GameSceneController, TheHeroAbilityJoinsACopyOfTheSavedList) {
    LevelWorld world({false});
    auto saved = std::make_shared<AbilityInPocketData>(Card(AbilityCardType::Barricade, 1));
    world.Data->ThisAreaSaveData->AvailableAbilities.Add(saved);
    // The level is started twice on the same saved data. If the hero's ability were added to the
    // saved list itself, that list would grow past its single entry.
    for (int start = 0; start < 2; ++start) {
        world.Start();
        // Ends the run before the next start.
        world.Level->AddLevelLoseTask();
        ASSERT_EQ(world.Data->ThisAreaSaveData->AvailableAbilities.Count(), 1) << start;
        ASSERT_EQ(world.Level->StartAbilities().size(), 2u) << start;
        // An ability that isn't among the saved ones is appended, so the hero's own comes after
        // Barricade.
        EXPECT_EQ(world.Level->StartAbilities()[1].AbilityType, AbilityCardType::IncreasePlayerDamage);
    }
    EXPECT_EQ(world.Hero->Abilities.size(), 2u);
}

TEST(GameSceneController, TheHeroAbilitySavedByAWonLevelStartsOnceAtItsHigherLevel) {
    struct Case {
        int SavedLevel;
        int OwnLevel;
        int Expected;
    };
    // The higher of the two levels wins: saved 2 with own 0 gives 2, and saved 0 with own 1 gives
    // 1. Equal levels stay as they are.
    for (const Case c : {Case{2, 0, 2}, Case{0, 0, 0}, Case{0, 1, 1}}) {
        LevelWorld world({false});
        world.Heroes->AvailableHeroes[0]->DefaultAbilityData->AbilityLevelIndex = c.OwnLevel;
        world.Data->ThisAreaSaveData->AvailableAbilities.Add(
            std::make_shared<AbilityInPocketData>(Card(AbilityCardType::IncreasePlayerDamage, c.SavedLevel)));
        world.Data->ThisAreaSaveData->AvailableAbilities.Add(
            std::make_shared<AbilityInPocketData>(Card(AbilityCardType::Barricade, 1)));
        world.Start();
        // Two entries, not three: the hero's ability is merged into the saved one and keeps that
        // entry's place at the front.
        ASSERT_EQ(world.Level->StartAbilities().size(), 2u) << c.SavedLevel << " " << c.OwnLevel;
        EXPECT_EQ(world.Level->StartAbilities()[0].AbilityType, AbilityCardType::IncreasePlayerDamage);
        EXPECT_EQ(world.Level->StartAbilities()[0].AbilityLevelIndex, c.Expected);
        EXPECT_EQ(world.Level->StartAbilities()[1].AbilityType, AbilityCardType::Barricade);
    }
}

TEST(GameSceneController, FailingTaskIsLoggedAndTheQueueGoesOn) {
    LevelWorld world({false});
    GameSceneController& level = world.Start();
    world.Screens->ThrowOnCards = true;
    eng::LogCapture log;
    // The last-chance pop-up is opened first so that the level-up is queued behind it. The failure
    // then happens in the middle of a running chain, not in the call that adds the task.
    world.Hero->LevelLost.Invoke();
    level.AddLevelUpTask(0);
    world.Screens->CloseLastChance(true);  // then the failing cards
    EXPECT_EQ(log.Messages(eng::LogType::Exception).size(), 1u);
    EXPECT_NE(log.Messages(eng::LogType::Exception)[0].find("LaunchAbilitiesSelection"), std::string::npos);
    // The exception must not stop the runner: the queue is emptied, the hero released and the game
    // resumed once, as after a task that succeeded.
    EXPECT_FALSE(level.IsTasksPending());
    EXPECT_FALSE(world.Hero->Blocked);
    EXPECT_EQ(CountLines(log, "RESUME THE GAME"), 1);
    // The next task starts the runner again.
    world.Screens->ThrowOnCards = false;
    level.AddSettingsPopUpTask();
    EXPECT_EQ(world.Log.back(), "Settings");
}

TEST(GameSceneController, FailingEndingHandsThePlayerBackToTheMenu) {
    LevelWorld world({false});
    GameSceneController& level = world.Start();
    int left = 0;
    level.OnLeaveToLobby.AddListener([&left] { ++left; });
    world.Ending->ThrowOnWin = true;
    eng::LogCapture log;
    level.AddLevelWinTask();
    // The exception is logged instead of reaching the caller. Since no result screen can lead the
    // player out, the controller raises OnLeaveToLobby itself, exactly once.
    EXPECT_EQ(log.Messages(eng::LogType::Exception).size(), 1u);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(level.IsRunEnded());
    level.AddLevelUpTask(0);  // the run is over all the same
    EXPECT_EQ(world.Log.back(), "Win");
}

TEST(GameSceneController, LossAfterTheLastWaveHasNoWaveLoseIncome) {
    LevelWorld world({false});
    GameSceneController& level = world.Start();
    world.Hero->LevelLost.Invoke();
    // The wave change is queued behind the open pop-up, and the refusal then adds the loss after
    // it. The wave change runs first, finds no further wave and queues the win, but the loss is
    // ahead and ends the run, so the win is never handled.
    world.FinishWave();  // the last wave ends under the last-chance pop-up
    world.Screens->CloseLastChance(false);
    // The wave change queues the win behind the loss.
    EXPECT_EQ(world.Log.back(), "Lose");
    EXPECT_EQ(world.Ending->WaveAtEnd, 1);
    // The only wave counts as completed and has its income in the completed list, so there is no
    // interrupted wave to pay for.
    EXPECT_EQ(world.Ending->LoseIncomeAtEnd, nullptr);
    EXPECT_EQ(level.CompletedWavesIncomes().size(), 1u);
    EXPECT_EQ(level.PendingTasks(), Tasks({GameTaskType::LaunchLevelWin}));
}

TEST(GameSceneController, SettingsQuitLeavesForTheMenuAndEndsTheRun) {
    LevelWorld world({false});
    GameSceneController& level = world.Start();
    int left = 0;
    level.OnLeaveToLobby.AddListener([&left] { ++left; });
    level.AddSettingsPopUpTask();
    // Passing true means the player quit from the settings. That ends the run without a win or
    // loss, so the level-up added next shows no cards and the hero stays blocked.
    world.Screens->CloseSettings(true);
    level.AddLevelUpTask(0);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(level.IsRunEnded());
    EXPECT_EQ(world.Log.back(), "Settings");
    EXPECT_TRUE(world.Hero->Blocked);
}

TEST(GameSceneController, LevelWithoutWavesIsWonAtOnce) {
    // With an empty wave list there is nothing to launch after the tutorial, so the level goes
    // straight to the win without waiting for a wave to finish.
    LevelWorld world({});
    world.Start();
    EXPECT_EQ(world.Log, (Journal{"Tutorial", "Win"}));
}
