/*
 * Plays short levels through a GameSceneController joined to the real LevelEnding and a real save,
 * then checks the file, the coins and the return to the lobby. EndingWorld prepares the save,
 * pop-ups and ending, and Start() puts the controller together, so a test can edit the area's
 * saved data between the two. The tests then drive the level by finishing waves, closing screens
 * and pressing home. The last two add the tutorial hints and check that a hint and a card pop-up
 * hold the pause independently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/talents/TalentsXP_GameProgressionController.h"
#include "engine/di/Container.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "level/end/LevelEnding.h"
#include "level/popups/result/LevelLosePopUp.h"
#include "level/popups/result/LevelResultPopUpTemplates.h"
#include "level/popups/result/LevelWinPopUp.h"
#include "level/tutorial/InLevelTutorials.h"
#include "support/TempFolder.h"
#include "tests/level/LevelTestWorld.h"

using SaveLoadSystem::SaveLoadSystemBinaryFIle;

namespace {

// The level controller of the tests' level world with the real ending and hints over a save in a folder of
// its own.
struct EndingWorld {
    // The list has one entry per wave, and true puts a fortune wheel after that wave: {true, true}
    // is a level of two waves with two wheels.
    explicit EndingWorld(std::vector<bool> wheelWaves) : World(std::move(wheelWaves), 5, true) {
        eng::Preferences::Open(Folder.Path() / eng::Preferences::FILE_NAME);
        // Marks the rate pop-up as already shown before an ending can run.
        eng::Preferences::SetInt(Nordvik::Features::RatePopup::RatePopupController::RatePopupShownKey, 1);
        Store = std::make_shared<SaveLoadSystemBinaryFIle>(Folder.Path());
        Store->Initialize();
        Facade.Initialize(Store);
        // Shares the facade's own area object with the scene, so edits made by a test before
        // Start() are part of what gets saved.
        World.Data->ThisAreaSaveData = Facade.GetThisGameArea_SaveData_ByIndex(0)->AreaSaveData;
        canvas = eng::UiFactory::CreateCanvas("PopUps", 100);
        WinPopUp = LevelResultPopUpTemplates::BuildWin(Container, &canvas->GetTransform())
                       ->GetComponent<LevelWinPopUp>();
        LosePopUp = LevelResultPopUpTemplates::BuildLose(Container, &canvas->GetTransform())
                        ->GetComponent<LevelLosePopUp>();
        Ending = std::make_shared<LevelEnding>(WinPopUp, LosePopUp);
    }

    // Call it after the test has set up the area data. The returned reference points into World
    // and is valid until Start() runs again.
    GameSceneController& Start() {
        GameSceneController::Dependencies parts;
        parts.PlayerController = World.Hero;
        parts.EnemyWavesController = World.Waves;
        parts.PauseController = World.Pause;
        parts.HeroDataConfigCollection = World.Heroes;
        parts.Screens = World.Screens;
        parts.Ending = Ending;
        parts.Tutorial = World.Tutorial;
        parts.DataService = World.Data;
        auto ranks = std::make_shared<TalentsXP_ConfigsContainer>();
        ranks->_availableXPLevelConfigs = {std::make_shared<TalentsXP_LevelConfig>()};
        // One rank has to exist, as the ending skips the income when there is none. Its 1000
        // points are out of reach here, so no rank is gained.
        ranks->_availableXPLevelConfigs[0]->MaxXPToReach = 1000;
        parts.TalentsXR_ProgressionController =
            std::make_shared<TalentsXP_GameProgressionController>(nullptr, ranks);
        World.Level = std::make_unique<GameSceneController>(std::move(parts));
        // The listener captures this, so an EndingWorld must stay where it was built.
        World.Level->OnLeaveToLobby.AddListener(eng::Delegate<>([this] { ++LeftToLobby; }));
        World.Level->Initialize();
        return *World.Level;
    }

    std::shared_ptr<GameAreaSaveData> SavedArea() {
        // Reads the file with a new store, so the result shows what reached the disk.
        SaveLoadSystemBinaryFIle next(Folder.Path());
        next.Initialize();
        return next.Data()->OrvelleSaveData->GameAreaSaveData[0]->AreaSaveData;
    }

    leveltest::LevelWorld World;
    TempFolder Folder;
    std::shared_ptr<SaveLoadSystemBinaryFIle> Store;
    GameSaveDataHelper Facade{std::make_shared<GameAreaConfigContainer>()};
    eng::Container Container;
    eng::Canvas* canvas = nullptr;
    LevelWinPopUp* WinPopUp = nullptr;
    LevelLosePopUp* LosePopUp = nullptr;
    std::shared_ptr<LevelEnding> Ending;
    int LeftToLobby = 0;
};

// The coins and the card are filled in whatever the type is, so the type alone decides what is
// paid. An ability prize that also paid its 7 coins would show up in the totals.
UniversalFortuneWheelReward Prize(WheelPrizeType type) {
    UniversalFortuneWheelReward prize;
    prize.WheelPrizeType = type;
    prize.CoinsReward = 7;
    prize.AbilityRewardData = leveltest::Card(AbilityCardType::Barricade);
    return prize;
}

}  // namespace

TEST(LevelEnding, TwoWheelsOfAWonLevelRaiseTheAreasWheelCountByTwoAndNoBarricadeIsSaved) {
    EndingWorld world({true, true});
    world.World.Data->ThisAreaSaveData->WheelsWatched = 2;
    GameSceneController& level = world.Start();
    const int coinsBefore = world.Facade.GetCoinsAmount();
    // Finishing a wave opens its wheel. The level goes on only when the wheel is closed, and
    // closing the second one ends the run.
    world.World.FinishWave();
    world.World.Screens->OnReward(Prize(WheelPrizeType::Ability));  // a barricade card from the wheel
    world.World.Screens->CloseWheel();
    world.World.FinishWave();
    world.World.Screens->OnReward(Prize(WheelPrizeType::Money));
    world.World.Screens->CloseWheel();
    ASSERT_TRUE(level.IsRunEnded());
    world.WinPopUp->_homeButton->ThisButton()->OnClick.Invoke();

    auto area = world.SavedArea();
    EXPECT_EQ(area->WheelsWatched, 4);
    EXPECT_EQ(area->NextLevelIndex, 1);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_GT(area->AvailableAbilities.Count(), 0);  // the hero's own ability
    for (const auto& ability : area->AvailableAbilities)
        EXPECT_NE(ability->AbilityType, AbilityCardType::Barricade);
    // Wave wins of 10 and 20 plus 7 from the money prize. The ability prize carried 7 as well, and
    // they must not be counted.
    EXPECT_EQ(world.Facade.GetCoinsAmount(), coinsBefore + 10 + 20 + 7);
    EXPECT_EQ(world.Ending->Run().CurrentWaveNumber, 2);
}

TEST(LevelEnding, ARefusedReviveInTheFirstWaveSavesItsLoseIncomeOnlyAndGoesHome) {
    EndingWorld world({false, false});
    // A value other than zero shows that the loss leaves the saved index alone and does not reset
    // it.
    world.World.Data->ThisAreaSaveData->NextLevelIndex = 1;
    world.Start();
    const int coinsBefore = world.Facade.GetCoinsAmount();
    // Losing first opens the last-chance screen. Answering false refuses the revive and brings up
    // the lose screen, which then waits for the home button.
    world.World.Hero->LevelLost.Invoke();
    world.World.Screens->CloseLastChance(false);
    EXPECT_EQ(world.LosePopUp->_coinsIncomeLabel->GetText(), "1");  // wave 1's lose income
    EXPECT_EQ(world.LeftToLobby, 0);
    world.LosePopUp->_homeButton->ThisButton()->OnClick.Invoke();
    EXPECT_EQ(world.LeftToLobby, 1);
    EXPECT_EQ(world.Facade.GetCoinsAmount(), coinsBefore + 1);
    EXPECT_EQ(world.SavedArea()->NextLevelIndex, 1);
}

TEST(LevelEnding, TheDevelopersForcedWinPaysEveryWavesWinIncome) {
    EndingWorld world({false, false, false});
    GameSceneController& level = world.Start();
    const int coinsBefore = world.Facade.GetCoinsAmount();
    // No wave has been finished at this point, yet all three win incomes are paid. The saved level
    // index still moves by one step, like after a normal win.
    level.AddLevelWinTask_GameTest();
    EXPECT_EQ(world.WinPopUp->_coinsIncomeLabel->GetText(), "60");  // 10 + 20 + 30, with one wave played
    world.WinPopUp->_homeButton->ThisButton()->OnClick.Invoke();
    EXPECT_EQ(world.Facade.GetCoinsAmount(), coinsBefore + 60);
    EXPECT_EQ(world.SavedArea()->NextLevelIndex, 1);
}

TEST(LevelEnding, AHintsTimedResumeLeavesTheGamePausedUnderACardPopUp) {
    EndingWorld world({false, false});
    world.Start();
    eng::Event<int> kills;
    InLevelTutorials::Wiring wiring;
    wiring.EnemyDied = &kills;
    auto pause = world.World.Pause;
    // The hint pauses under its own holder, separate from that of the card pop-up. Releasing one
    // hold therefore cannot resume a game that the other still holds.
    wiring.Pause = {[pause] { pause->HoldPause(PauseHolder::Tutorial); },
                    [pause] { pause->ReleasePause(PauseHolder::Tutorial); }};
    InLevelTutorials::Build(wiring);
    world.World.App.RunSeconds(0.1);
    ASSERT_FALSE(world.World.Hero->Blocked);

    kills.Invoke(5);                       // the first kill's hint ...
    world.World.Level->AddLevelUpTask(0);  // ... and the level-up it brought
    ASSERT_EQ(world.World.Screens->Cards.size(), 1u);
    // Longer than the hint's three seconds, so its hold is gone and the cards are the one thing
    // left blocking the hero.
    world.World.App.RunSeconds(3.5);
    EXPECT_TRUE(world.World.Hero->Blocked);  // the hint has let go, the cards still hold the game
    world.World.Screens->CloseCards();
    EXPECT_FALSE(world.World.Hero->Blocked);
}

TEST(LevelEnding, TheQueueEmptyingDuringAHintDoesNotCutItsPauseShort) {
    EndingWorld world({false, false});
    world.Start();
    eng::Event<int> kills;
    InLevelTutorials::Wiring wiring;
    wiring.EnemyDied = &kills;
    auto pause = world.World.Pause;
    wiring.Pause = {[pause] { pause->HoldPause(PauseHolder::Tutorial); },
                    [pause] { pause->ReleasePause(PauseHolder::Tutorial); }};
    InLevelTutorials::Build(wiring);
    world.World.App.RunSeconds(0.1);

    kills.Invoke(5);
    world.World.Level->AddLevelUpTask(0);
    // The reverse order of the test above: closing the cards empties the level's queue while the
    // hint is still running, and that must release the queue's own hold and no other.
    world.World.Screens->CloseCards();
    EXPECT_TRUE(world.World.Hero->Blocked);  // the hint's three seconds are not over
    // Passes the three-second mark, after which no hold is left and the hero can move again.
    world.World.App.RunSeconds(3.1);
    EXPECT_FALSE(world.World.Hero->Blocked);
}
