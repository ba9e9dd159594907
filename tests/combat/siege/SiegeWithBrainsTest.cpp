#include <gtest/gtest.h>

#include "combat/siege/DynamicLadder.h"
#include "combat/siege/DynamicLadderStatsConfig.h"
#include "combat/siege/EnemyCatapult.h"
#include "combat/siege/SiegeTemplates.h"
#include "combat/siege/WallBuilder.h"
#include "engine/core/SceneManager.h"
#include "tests/combat/enemies/BrainTestWorld.h"

// The game's own enemies on the shipped wall: what the brains find there is what the wall builder made.
namespace {

struct SiegeBrainWorld : brain_test::BrainTestWorld {
    SiegeBrainWorld() {
        Container.BindInstance(std::make_shared<DynamicLadderStatsConfig>()).AsSingle();
        SiegeTemplates::Register();
        WallBuilder::Build(Container);
        WallTarget->SetPosition({-4.8f, 0.0f, 2.2f});  // a lane in front of a climbing spot
    }
};

}  // namespace

TEST(SiegeWithBrains, ASwordsmanClimbsAFixedSpotOntoTheWalkway) {
    SiegeBrainWorld world;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {-4.8f, 0.0f, 12.0f});
    eng::Ref<Enemy> ref(enemy);
    world.RunSeconds(12.0);
    ASSERT_TRUE(ref);
    const glm::vec3 at = enemy->GetTransform().GetPosition();
    EXPECT_GT(at.y, 3.9f) << "on the walkway";
    EXPECT_LT(at.z, 1.5f) << "behind the parapet";
}

TEST(SiegeWithBrains, ALadderCarrierSetsALadderAtTheDropStripAndClimbsIt) {
    SiegeBrainWorld world;
    Enemy* carrier = world.SpawnEnemy(EnemyType::LadderMan, {-4.8f, 0.0f, 12.0f});
    eng::Ref<Enemy> ref(carrier);
    world.RunSeconds(6.0);
    auto* ladder = eng::SceneManager::FindObjectOfType<DynamicLadder>();
    ASSERT_NE(ladder, nullptr);
    EXPECT_NEAR(ladder->GetTransform().GetPosition().x, -4.8f, 0.6f);
    world.RunSeconds(8.0);
    ASSERT_TRUE(ref);
    EXPECT_GT(carrier->GetTransform().GetPosition().y, 3.9f);
}

TEST(SiegeWithBrains, ACatapultDrivesToItsAreaAndThrowsAPasserByOntoTheWall) {
    SiegeBrainWorld world;
    auto* catapult = eng::Prefabs::Instantiate<EnemyCatapult>(SiegeTemplates::CATAPULT, world.Container);
    catapult->GetTransform().SetPosition({-4.8f, 0.0f, 24.0f});
    catapult->GetTransform().SetEulerAngles({0, 180, 0});
    catapult->Initialize(world.WallTarget);
    world.RunSeconds(8.0);
    ASSERT_EQ(catapult->State(), EnemyCatapult::CatapultState::Ready);
    EXPECT_NEAR(catapult->GetTransform().GetPosition().z, WallBuilder::CATAPULT_WORK_Z, 2.0f);
    Enemy* passer = world.SpawnEnemy(EnemyType::SwordsMan, {-4.8f, 0.0f, 20.0f});
    eng::Ref<Enemy> ref(passer);
    world.RunSeconds(10.0);
    ASSERT_TRUE(ref);
    EXPECT_GE(world.Logged("CATAPULT can shoot enemies again"), 1);
    const glm::vec3 at = passer->GetTransform().GetPosition();
    EXPECT_GT(at.y, 3.9f) << "landed on the wall";
    EXPECT_NEAR(at.x, world.Hero->GetTransform().GetPosition().x, 3.0f);
}
