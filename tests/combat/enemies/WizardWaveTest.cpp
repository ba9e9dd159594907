#include <gtest/gtest.h>

#include <algorithm>

#include "combat/enemies/EnemiesSceneContext.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/bosses/Boss_Wizzard.h"
#include "combat/enemies/bosses/EnemyBossBrain_Wizzard.h"
#include "combat/waves/WaveTestWorld.h"
#include "engine/core/SceneManager.h"

using wave_test::WaveTestEnemy;
using wave_test::WaveTestWorld;

// A wizard in a wave of ten summons four: the wave waits for fourteen deaths, the wizard's own included.
TEST(WizardWave, ABossAddingFourToATenUnitWaveFinishesAtTheFourteenthDeath) {
    WaveTestWorld world;
    EnemyTemplates::RegisterTemplates();
    for (const auto& config : world.Catalogue->_allEnemiesConfigCollect)
        if (config->_enemyType == EnemyType::Boss_Wizzard) {
            config->_enemyPrefab = EnemyTemplates::TemplateName(EnemyType::Boss_Wizzard);
            config->_enemyUnitStats.MaxHealth = 1000;
        }
    eng::Transform* main = &eng::GameObject::Create("Main")->GetTransform();
    main->SetPosition({0.0f, 0.0f, 20.0f});
    EnemiesSceneContext::MainPoint = main;
    EnemiesSceneContext::WallCenterPoint = main;
    EnemiesSceneContext::Spawner = world.Spawner;

    world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 9, 0.0f),
                                      WaveTestWorld::Classic(EnemyType::Boss_Wizzard, 1, 0.0f)}));
    world.SkipHold();
    world.Frame(90);
    ASSERT_EQ(world.Controller->EnemiesInWave(), 10);
    Boss_Wizzard* wizard = eng::SceneManager::FindObjectOfType<Boss_Wizzard>();
    ASSERT_NE(wizard, nullptr);
    wizard->_brain->_amountEnemiesToSummon = 4;
    wizard->_brain->TriggerSummonLogic();
    EXPECT_EQ(world.Controller->EnemiesInWave(), 14);
    ASSERT_EQ(WaveTestEnemy::Spawned.size(), 13u);
    for (std::size_t i = 0; i < 13; ++i) WaveTestEnemy::Spawned[i]->Kill();
    EXPECT_EQ(world.Finished, 0);
    wizard->AcceptDamage(100000, false, false, false, WeaponType::General);
    EXPECT_EQ(world.Finished, 1);
    EXPECT_EQ(world.Controller->EnemiesInWaveDied(), 14);
    EnemiesSceneContext::Clear();
}

// A kind whose template was never registered (a train before the siege objects are in, say) is not
// waited for: neither when the wave spawns it nor when a boss summons it.
TEST(WizardWave, UnitsWhoseTemplateIsNotRegisteredAreNotCounted) {
    WaveTestWorld world;
    world.AddKind(EnemyType::Train, "NoSuchTemplate");
    world.AddKind(EnemyType::LadderMan, "NoSuchTemplate");
    // The first Train entry (the test unit) is found first: take it out.
    auto& kinds = world.Catalogue->_allEnemiesConfigCollect;
    kinds.erase(std::find_if(kinds.begin(), kinds.end(),
                             [](const auto& k) { return k->_enemyType == EnemyType::Train; }));
    world.Launch(WaveTestWorld::Wave({WaveTestWorld::Classic(EnemyType::SwordsMan, 2, 0.0f),
                                      WaveTestWorld::Classic(EnemyType::Train, 1, 0.0f)}));
    EXPECT_EQ(world.Controller->EnemiesInWave(), 5);
    world.SkipHold();
    world.Frame(30);
    EXPECT_EQ(world.Controller->EnemiesInWave(), 2);
    std::vector<EnemySpawnerWidget::DynamicEnemyCreateConfig> summoned(2);
    for (auto& entry : summoned) entry.EnemyToSpawn = EnemyType::LadderMan;
    world.Spawner->ForceAddDynamicEnemies(summoned);
    EXPECT_EQ(world.Controller->EnemiesInWave(), 2);
    world.KillAll();
    EXPECT_EQ(world.Finished, 1);
}
