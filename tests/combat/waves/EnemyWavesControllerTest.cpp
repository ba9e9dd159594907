/*
 * Runs waves through the spawner and the waves controller and checks how deaths are counted
 * against the size of the wave. Each test launches a wave, runs off the hold, lets frames pass
 * until units are in the static Spawned list, then kills them and reads the counts. The size is
 * not fixed at launch: units summoned later raise it, and the wave finishes only once the raised
 * number has died.
 */
#include <gtest/gtest.h>

#include "WaveTestWorld.h"

using namespace wave_test;

TEST(EnemyWavesController, ReportsEachDeathWithTheWavesCountAndFinishesAtTheLast) {
    WaveTestWorld world;
    std::vector<int> xp;
    world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 10, 0.0f)}), 0, 2);
    world.Controller->OnEnemyDiedTriggered.AddListener([&xp](int amount) { xp.push_back(amount); });
    EXPECT_EQ(world.Display.Waves, 2);
    EXPECT_EQ(world.Display.Active, (std::vector<std::pair<int, int>>{{10, 0}}));
    world.SkipHold();
    world.Frame(70);
    // An ASSERT, because the loop below indexes the list and must not run past its end.
    ASSERT_EQ(WaveTestEnemy::Spawned.size(), 10u);
    for (int i = 0; i < 7; ++i) WaveTestEnemy::Spawned[i]->Kill();
    EXPECT_EQ(world.Display.Reports.back().MaxEnemiesToKill, 10);
    EXPECT_EQ(world.Display.Reports.back().CurrentEnemiesKilled, 7);
    EXPECT_EQ(world.Finished, 0);
    // The sweep also meets the seven dead units, whose Kill returns early, so the XP list still
    // ends at ten entries.
    world.KillAll();
    EXPECT_EQ(world.Finished, 1);
    EXPECT_EQ(xp, std::vector<int>(10, 5));
}

TEST(EnemyWavesController, UnitsABossAddsAreCountedInTheWave) {
    WaveTestWorld world;
    world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 10, 0.0f)}));
    world.SkipHold();
    world.Frame(70);
    for (int i = 0; i < 5; ++i) WaveTestEnemy::Spawned[i]->Kill();
    std::vector<EnemySpawnerWidget::DynamicEnemyCreateConfig> summoned(4);
    for (auto& entry : summoned) entry.EnemyToSpawn = EnemyType::SwordsMan;
    world.Spawner->ForceAddDynamicEnemies(summoned);
    ASSERT_EQ(WaveTestEnemy::Spawned.size(), 14u);
    for (int i = 5; i < 13; ++i) WaveTestEnemy::Spawned[i]->Kill();
    EXPECT_EQ(world.Finished, 0);
    // Reports 0 to 4 came from the five kills before the summons, so only later ones must show 10
    // + 4 = 14.
    for (std::size_t i = 5; i < world.Display.Reports.size(); ++i)
        EXPECT_EQ(world.Display.Reports[i].MaxEnemiesToKill, 14);
    WaveTestEnemy::Spawned[13]->Kill();
    EXPECT_EQ(world.Finished, 1);
}

TEST(EnemyWavesController, ASummonedKindMissingFromTheCatalogueIsNotWaitedFor) {
    WaveTestWorld world;
    world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 1, 0.0f)}));
    world.SkipHold();
    world.Frame();
    std::vector<EnemySpawnerWidget::DynamicEnemyCreateConfig> summoned(3);
    summoned[0].EnemyToSpawn = EnemyType::SwordsMan;
    summoned[1].EnemyToSpawn = EnemyType::Assasin;  // not in the catalogue
    summoned[2].EnemyToSpawn = EnemyType::Robot;    // its template has no enemy
    world.Spawner->ForceAddDynamicEnemies(summoned);
    // One launched unit plus one valid summon. Counting the other two would leave the wave waiting
    // for deaths that cannot come.
    EXPECT_EQ(world.Controller->EnemiesInWave(), 2);
    world.KillAll();
    EXPECT_EQ(world.Finished, 1);
}

TEST(EnemyWavesController, InitialisingAgainKeepsOneDeathListener) {
    WaveTestWorld world;
    // Launch initialises again for wave 0. A second death listener would turn the single kill
    // below into two deaths and two reports.
    world.Controller->Initialize(3);
    world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 2, 0.0f)}));
    world.SkipHold();
    world.Frame(10);
    WaveTestEnemy::Spawned[0]->Kill();
    EXPECT_EQ(world.Controller->EnemiesInWaveDied(), 1);
    EXPECT_EQ(world.Display.Reports.size(), 1u);
}
