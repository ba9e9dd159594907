/*
 * Tests the wave spawner frame by frame: when units appear, how they are counted, what happens
 * when one cannot be made, and how pause, catapults and ice behave. A test builds a wave from step
 * configs, launches it in a WaveTestWorld and advances an exact number of frames of 1/64 s.
 * Results are read from the lists of spawned enemies and placed catapults, from the controller's
 * count and from Finished. The first wave of a level waits 192 frames before it runs, so most
 * tests call SkipHold first.
 */
#include <gtest/gtest.h>

#include <set>

#include "WaveTestWorld.h"

using namespace wave_test;

namespace {

// Searches entries of every log level, so a test need not know whether a message came as a warning
// or an error.
bool Logged(const eng::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries())
        if (entry.Message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

// Three units 0.1 s apart from the first running frame; the closing wait counts from the third unit's frame.
TEST(EnemySpawnerWidget, ClassicStepSpawnsOnTheFramesItsTimesAreReached) {
    WaveTestWorld world;
    world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 3, 0.25f),
                                      WaveTestWorld::Classic(EnemyType::Archer, 1, 0.0f)}));
    // 3 s at 64 frames a second is 192 frames, so the loop below starts with the first running
    // frame as frame 1.
    world.Frame(192);
    EXPECT_TRUE(WaveTestEnemy::Spawned.empty()) << "the first wave holds 3 s";
    std::vector<int> spawnFrames;
    for (int frame = 1; frame <= 40; ++frame) {
        // Comparing the list size before and after a single frame pins each spawn to its frame.
        // Two units in one frame would be recorded once and break the expected list.
        const std::size_t before = WaveTestEnemy::Spawned.size();
        world.Frame();
        if (WaveTestEnemy::Spawned.size() != before) spawnFrames.push_back(frame);
    }
    // Step time after frame k is k/64: 0.1 is reached on frame 7, 0.2 on 13; the 0.25 s wait counted from
    // frame 13 ends on frame 28, so the next step's unit comes on frame 29.
    EXPECT_EQ(spawnFrames, (std::vector<int>{1, 7, 13, 29}));
    // The Archer step has no closing wait, so by frame 40 all steps are done and the timer has
    // stopped.
    EXPECT_FALSE(world.Spawner->IsTimerRunning());
    EXPECT_EQ(WaveTestEnemy::Spawned[0]->WallTarget,
              world.Spawner->_enemySpawnPoints[0].TargetPointOnWall.Get());
}

TEST(EnemySpawnerWidget, OnlyTheFirstWaveOfALevelHolds) {
    WaveTestWorld world;
    world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 1, 0.0f)}));
    world.SkipHold();
    world.Frame();
    ASSERT_EQ(WaveTestEnemy::Spawned.size(), 1u);
    world.KillAll();
    // The last argument is the wave index. At index 1 a single frame without SkipHold is enough to
    // spawn. The spawned list still holds the killed unit, hence 2 below.
    world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 1, 0.0f)}), 1);
    world.Frame();
    EXPECT_EQ(WaveTestEnemy::Spawned.size(), 2u);
}

TEST(EnemySpawnerWidget, CountsATrainAsThreeUnits) {
    struct Case {
        std::vector<std::pair<EnemyType, int>> Steps;
        int Counted;
    };
    // A train adds 3 for each one ordered: 2 + 1 * 3 = 5 in the first case and 2 * 3 = 6 in the
    // second. A zero amount and an empty wave both give 0.
    const Case cases[] = {
        {{{EnemyType::SwordsMan, 2}, {EnemyType::Train, 1}}, 5},
        {{{EnemyType::Train, 2}}, 6},
        {{{EnemyType::SwordsMan, 0}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        WaveTestWorld world;
        std::vector<std::shared_ptr<WaveStepConfig>> steps;
        for (auto [type, amount] : c.Steps) steps.push_back(WaveTestWorld::Classic(type, amount, 0.0f));
        // Setting the wave data is enough to fix the count; nothing is launched and no unit exists
        // yet.
        world.Controller->SetCurrentWaveData(WaveTestWorld::Wave(steps), 0, 0);
        EXPECT_EQ(world.Spawner->CountEnemiesForWaves(), c.Counted);
        EXPECT_EQ(world.Controller->EnemiesInWave(), c.Counted);
    }
}

// A unit that cannot be made takes its count back, so the wave still finishes when the others die.
TEST(EnemySpawnerWidget, AWaveWithUnitsThatCannotBeSpawnedStillFinishes) {
    struct Case {
        const char* Name;
        EnemyType Type;
        EnemySpawnPosition Position;
        const char* Error;
    };
    // Each row breaks a different stage of making a unit: finding its config, finding its enemy
    // component, or finding its spawn point.
    const Case cases[] = {
        {"no catalogue entry", EnemyType::Assasin, EnemySpawnPosition::Position_2,
         "Unknown enemy config passed"},
        {"no enemy component", EnemyType::Robot, EnemySpawnPosition::Position_2,
         "Enemy component is missing"},
        {"no spawn point", EnemyType::SwordsMan, EnemySpawnPosition::Position_8,
         "Respawn position for enemy is"},
    };
    for (const Case& c : cases) {
        WaveTestWorld world;
        // Dropping the last point affects the third row alone, since the other failing steps use
        // Position_2.
        world.Spawner->_enemySpawnPoints.pop_back();  // Position_8 has no point
        world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 2, 0.0f),
                                          WaveTestWorld::Classic(c.Type, 2, 0.0f, c.Position)}));
        // Failing units are counted up front as well: 2 SwordsMan + 2 that will fail = 4. Each
        // failure then takes one off.
        EXPECT_EQ(world.Controller->EnemiesInWave(), 4) << c.Name;
        world.SkipHold();
        // With units 0.1 s apart, 30 frames are enough for both steps to make all their attempts.
        world.Frame(30);
        EXPECT_EQ(WaveTestEnemy::Spawned.size(), 2u) << c.Name;
        EXPECT_EQ(world.Controller->EnemiesInWave(), 2) << c.Name;
        EXPECT_TRUE(Logged(world.Log, c.Error)) << c.Name;
        // The wave must not end on the failures while two living enemies remain. Killing them
        // finishes it once.
        EXPECT_EQ(world.Finished, 0) << c.Name;
        world.KillAll();
        EXPECT_EQ(world.Finished, 1) << c.Name;
        // The reported total drops too, from 4 to 2, so the display does not wait for units that
        // never came.
        EXPECT_EQ(world.Display.Reports.back().MaxEnemiesToKill, 2) << c.Name;
    }
}

TEST(EnemySpawnerWidget, AWaveOfOnlyFailedUnitsFinishesOnItsOwn) {
    WaveTestWorld world;
    world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::Assasin, 1, 0.0f)}));
    world.SkipHold();
    // The single failure takes the count from 1 to 0. There is no death to trigger the finish, so
    // the failure itself has to.
    world.Frame();
    EXPECT_EQ(world.Finished, 1);
}

TEST(EnemySpawnerWidget, AWaveWithoutStepsReportsAndFinishes) {
    WaveTestWorld world;
    // With no steps the wave reports and finishes inside Launch; no frame is run before the
    // checks.
    world.Launch(WaveTestWorld::Wave({}));
    EXPECT_TRUE(Logged(world.Log, "STEPS OUT OF BOUNDS"));
    EXPECT_EQ(world.Finished, 1);
}

TEST(EnemySpawnerWidget, ARandomPositionDrawsEachUnitsPointAnew) {
    WaveTestWorld world;
    world.Launch(WaveTestWorld::Wave(
        {WaveTestWorld::Classic(EnemyType::SwordsMan, 40, 0.0f, EnemySpawnPosition::Random)}));
    world.SkipHold();
    // The fortieth unit is due 39 * 0.1 = 3.9 s after the first, about 250 frames, so 400 leaves
    // room.
    world.Frame(400);
    ASSERT_EQ(WaveTestEnemy::Spawned.size(), 40u);
    // A set keeps distinct wall targets. One draw shared by the whole step would leave a single
    // target in it.
    std::set<eng::Transform*> targets;
    for (WaveTestEnemy* enemy : WaveTestEnemy::Spawned) targets.insert(enemy->WallTarget);
    EXPECT_GT(targets.size(), 3u);  // 40 draws of 8 points landing on 3 or fewer is vanishingly rare
}

TEST(EnemySpawnerWidget, APauseFreezesTheHoldTheTimersAndTheCatapults) {
    WaveTestWorld world;
    auto wave = WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 2, 0.0f)});
    auto catapult = std::make_shared<EnemyCatapultsRespawnConfig>();
    catapult->RespawnPosition = EnemySpawnPosition::Position_3;
    wave->CatapultsSpawnConfig.push_back(catapult);
    world.Launch(wave);
    // 100 of the 192 hold frames pass before the pause, leaving 92. The 300 paused frames would
    // more than cover those if the hold kept counting.
    world.Frame(100);
    world.Controller->PauseAllEnemies();
    world.Frame(300);
    EXPECT_TRUE(WaveTestEnemy::Spawned.empty());
    EXPECT_TRUE(TestCatapult::Placed.empty());
    world.Controller->ResumeAllEnemies();
    world.Frame(92);
    EXPECT_TRUE(WaveTestEnemy::Spawned.empty()) << "the hold goes on where it stopped";
    // The first frame after the hold brings both the first unit and the catapult, whose time was
    // left at its default.
    world.Frame();
    EXPECT_EQ(WaveTestEnemy::Spawned.size(), 1u);
    EXPECT_EQ(TestCatapult::Placed.size(), 1u);
    world.Controller->PauseAllEnemies();
    // The second unit would be due on running frame 7, so 30 frames would show it if the pause did
    // not hold.
    world.Frame(30);
    EXPECT_EQ(WaveTestEnemy::Spawned.size(), 1u);
    // One running frame has passed in all, so the play time must still be one DT.
    EXPECT_NEAR(world.Spawner->WavePlayTime(), WaveTestWorld::DT, 1e-6);
}

TEST(EnemySpawnerWidget, CatapultsArePlacedAtTheirTimesWhileTheWaveRuns) {
    WaveTestWorld world;
    // The 20 s closing wait keeps the wave running. It ends before the second catapult's time of
    // 30 s.
    auto wave = WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 1, 20.0f)});
    for (float time : {0.0f, 30.0f}) {
        auto catapult = std::make_shared<EnemyCatapultsRespawnConfig>();
        catapult->RespawnTime = time;
        catapult->RespawnPosition = EnemySpawnPosition::Position_5;
        wave->CatapultsSpawnConfig.push_back(catapult);
    }
    world.Launch(wave);
    world.SkipHold();
    world.Frame();
    ASSERT_EQ(TestCatapult::Placed.size(), 1u);
    // Positions count from 1 and the list from 0, so Position_5 is index 4.
    EXPECT_EQ(TestCatapult::Placed[0]->MoveTo, world.Spawner->_enemySpawnPoints[4].TargetPointOnWall.Get());
    // 35 s takes the clock past both the wave's end at 20 s and the catapult's time at 30 s.
    world.Frame(64 * 35);
    EXPECT_EQ(TestCatapult::Placed.size(), 1u) << "a catapult timed after the wave's end never comes";
}

TEST(EnemySpawnerWidget, PreparingTheNextWaveClearsTheCatapultsAndTheIce) {
    for (bool dissolves : {true, false}) {
        WaveTestWorld world;
        world.IceDissolves = dissolves;
        auto wave = WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 1, 0.0f)});
        auto catapult = std::make_shared<EnemyCatapultsRespawnConfig>();
        catapult->RespawnPosition = EnemySpawnPosition::Position_1;
        wave->CatapultsSpawnConfig.push_back(catapult);
        // One patch has a fixed point and one a random point, so both ways of choosing a place are
        // cleared.
        for (auto type : {IceSpawnPointType::Position_2, IceSpawnPointType::Random}) {
            auto ice = std::make_shared<IceData>();
            ice->SpawnPointType = type;
            wave->IceData.push_back(ice);
        }
        world.Launch(wave);
        ASSERT_EQ(world.Spawner->IceOnScene().size(), 2u) << "ice is there before the hold ends";
        // The list is copied because the next Launch empties the spawner's own. The Refs then tell
        // whether the patches still exist.
        std::vector<eng::Ref<IceArea>> ice = world.Spawner->IceOnScene();
        world.SkipHold();
        world.Frame();
        ASSERT_EQ(TestCatapult::Placed.size(), 1u);
        world.KillAll();
        world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 1, 0.0f)}), 1);
        EXPECT_TRUE(TestCatapult::Placed[0]->Destroyed);
        EXPECT_EQ(world.Spawner->CatapultsOnScene(), 0u);
        EXPECT_TRUE(world.Spawner->IceOnScene().empty());
        world.Frame(64 * 2);
        // Leaving the spawner's list and being destroyed are separate: with IceDissolves false the
        // patches are dropped from the list, but the objects are still there after two seconds.
        for (const auto& patch : ice)
            EXPECT_EQ(patch.Get() == nullptr, dissolves) << "dissolves " << dissolves;
    }
}

TEST(EnemySpawnerWidget, AnIcePatchDissolvesInOverOneAndAHalfSeconds) {
    WaveTestWorld world;
    auto wave = WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 1, 0.0f)});
    wave->IceData.push_back(std::make_shared<IceData>());
    world.Launch(wave);
    IceArea* ice = world.Spawner->IceOnScene().at(0).Get();
    eng::Material* material = ice->_meshRenderer->GetMaterial();
    EXPECT_FLOAT_EQ(material->GetFloat(IceArea::BANG_VALUE), 1.0f);
    // The value falls from 1 to 0. 48 frames are 0.75 s, half of 1.5 s, hence about 0.5; another
    // 64 bring it to 1.75 s, past the end, where it must rest at exactly 0.
    world.Frame(48);
    EXPECT_NEAR(material->GetFloat(IceArea::BANG_VALUE), 0.5f, 0.02f);
    world.Frame(64);
    EXPECT_FLOAT_EQ(material->GetFloat(IceArea::BANG_VALUE), 0.0f);
}
