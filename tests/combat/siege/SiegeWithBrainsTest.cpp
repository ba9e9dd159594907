/*
 * Plays whole siege scenes with the real enemy brains on the built wall and checks where each unit
 * ends up. SiegeBrainWorld binds the enemy catalogue, installs the siege scene and moves the wall
 * target into one lane; the tests then start their units at x -4.8 in that lane and let many
 * seconds run. Outcomes are read from heights, object lifetimes, the list of deaths and logged
 * messages. Units may die on the way, so the tests hold them in a Ref and check it before using
 * the bare pointer.
 */
#include <gtest/gtest.h>

#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/enemies/EnemyTypeConfig.h"
#include "combat/siege/DynamicLadder.h"
#include "combat/siege/DynamicLadderStatsConfig.h"
#include "combat/siege/EnemyCatapult.h"
#include "combat/siege/EnemyTrain.h"
#include "combat/siege/ExplosionConfig.h"
#include "combat/siege/SiegeSceneInstaller.h"
#include "combat/siege/SiegeTemplates.h"
#include "combat/siege/WallBuilder.h"
#include "engine/core/SceneManager.h"
#include "tests/combat/enemies/BrainTestWorld.h"

// The game's own enemies on the shipped wall: what the brains find there is what the wall builder made.
namespace {

struct SiegeBrainWorld : brain_test::BrainTestWorld {
    SiegeBrainWorld() {
        auto catalogue = std::make_shared<EnemyConfigContainer>();
        auto swordsman = std::make_shared<EnemyTypeConfig>();
        swordsman->_enemyType = EnemyType::SwordsMan;
        swordsman->_enemyUnitStats = Stats();
        catalogue->_allEnemiesConfigCollect.push_back(swordsman);
        // Bound before the install below, which receives the same container.
        Container.BindInstance(catalogue).AsSingle();
        // As the game scene does: content, templates, the enemy templates' charges and launchers, the wall.
        SiegeSceneInstaller::Install(Container);
        // The catapults and the train get this transform as their goal.
        WallTarget->SetPosition({-4.8f, 0.0f, 2.2f});  // a lane in front of a climbing spot
    }
};

}  // namespace

TEST(SiegeWithBrains, ASwordsmanClimbsAFixedSpotOntoTheWalkway) {
    SiegeBrainWorld world;
    Enemy* enemy = world.SpawnEnemy(EnemyType::SwordsMan, {-4.8f, 0.0f, 12.0f});
    eng::Ref<Enemy> ref(enemy);
    world.RunSeconds(12.0);
    // An assert and not an expect: if the swordsman died on the way, the pointer read on the next
    // line would be dangling.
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
    // The ladder must stand in the carrier's own lane, give or take 0.6, and not merely somewhere
    // along the wall.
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
    // The passer-by is spawned after this check, so a catapult that never got ready fails here and
    // not as a missed throw.
    ASSERT_EQ(catapult->State(), EnemyCatapult::CatapultState::Ready);
    EXPECT_NEAR(catapult->GetTransform().GetPosition().z, WallBuilder::CATAPULT_WORK_Z, 2.0f);
    Enemy* passer = world.SpawnEnemy(EnemyType::SwordsMan, {-4.8f, 0.0f, 20.0f});
    eng::Ref<Enemy> ref(passer);
    world.RunSeconds(10.0);
    ASSERT_TRUE(ref);
    // Height alone would not prove a throw, since a swordsman can also climb the wall unaided; the
    // message shows that the catapult went through a shot.
    EXPECT_GE(world.Logged("CATAPULT can shoot enemies again"), 1);
    const glm::vec3 at = passer->GetTransform().GetPosition();
    EXPECT_GT(at.y, 3.9f) << "landed on the wall";
    EXPECT_NEAR(at.x, world.Hero->GetTransform().GetPosition().x, 3.0f);
}

// A ladder carrier runs untargetable to the drop strip; one that the catapult catches on the way lands on
// the wall without its ladder and can be shot there (else it fights the hero for good, out of every shot).
TEST(SiegeWithBrains, ALadderCarrierThrownOntoTheWallLeavesItsLadderAndCanBeShot) {
    SiegeBrainWorld world;
    auto* catapult = eng::Prefabs::Instantiate<EnemyCatapult>(SiegeTemplates::CATAPULT, world.Container);
    catapult->GetTransform().SetPosition({-4.8f, 0.0f, 24.0f});
    catapult->GetTransform().SetEulerAngles({0, 180, 0});
    catapult->Initialize(world.WallTarget);
    world.RunSeconds(8.0);
    ASSERT_EQ(catapult->State(), EnemyCatapult::CatapultState::Ready);
    Enemy* carrier = world.SpawnEnemy(EnemyType::LadderMan, {-4.8f, 0.0f, 20.0f});
    eng::Ref<Enemy> ref(carrier);
    // Checked before the throw, so that the final check shows a change and not a state the carrier
    // had from the start.
    EXPECT_FALSE(carrier->CanBeTarget()) << "carrying its ladder";
    world.RunSeconds(10.0);
    ASSERT_TRUE(ref);
    EXPECT_GE(world.Logged("CATAPULT can shoot enemies again"), 1);
    EXPECT_GT(carrier->GetTransform().GetPosition().y, 3.9f) << "landed on the wall";
    EXPECT_TRUE(carrier->CanBeTarget());
}

// The spawner copies the catapult at the template's place, where the mesh does not reach, and only then
// moves it to its spawn point: it still drives from there to its area, and its agent never complains.
TEST(SiegeWithBrains, ACatapultCopiedOffTheMeshDrivesFromWhereTheSpawnerPutsIt) {
    SiegeBrainWorld world;
    // This parent plays the template's place: the copy is created under it, at z -30 behind the
    // wall.
    eng::Transform* offMesh = &eng::GameObject::Create("BehindTheWall")->GetTransform();
    offMesh->SetPosition({0.0f, 0.0f, -30.0f});
    auto* catapult =
        eng::Prefabs::Instantiate<EnemyCatapult>(SiegeTemplates::CATAPULT, world.Container, offMesh);
    ASSERT_NE(catapult, nullptr);
    catapult->GetTransform().SetParent(nullptr, true);
    catapult->GetTransform().SetPosition({-4.8f, 0.0f, 38.0f});
    catapult->GetTransform().SetEulerAngles({0, 180, 0});
    // Initialize comes last, once the catapult stands at z 38, so the drive starts there and not
    // at z -30.
    catapult->Initialize(world.WallTarget);
    // The run is longer than the 8 s of the other catapult tests because the start is at z 38
    // instead of 24.
    world.RunSeconds(25.0);
    EXPECT_EQ(catapult->State(), EnemyCatapult::CatapultState::Ready);
    EXPECT_NEAR(catapult->GetTransform().GetPosition().z, WallBuilder::CATAPULT_WORK_Z, 2.0f);
    // Checked at the end so that it takes in the creation off the mesh as well as the drive.
    EXPECT_EQ(world.Logged("failed to enable"), 0);
}

TEST(SiegeWithBrains, TheTrainDiesAtTheWallAndItsPushersClimbOn) {
    SiegeBrainWorld world;
    auto* train = eng::Prefabs::Instantiate<EnemyTrain>(SiegeTemplates::TRAIN, world.Container);
    train->GetTransform().SetPosition({-4.8f, 0.0f, 16.0f});
    train->GetTransform().SetEulerAngles({0, 180, 0});
    train->Initialize(brain_test::BrainTestWorld::Stats(300, 1.5f), world.WallTarget,
                      [&world](int xp) { world.Deaths.push_back(xp); });
    // The pushers exist as soon as Initialize returns. They are taken from the train now because
    // it is destroyed at the wall, after which its fields can no longer be read.
    eng::Ref<BasicEnemy> left = train->_swordsMan_1;
    eng::Ref<BasicEnemy> right = train->_swordsMan_2;
    ASSERT_TRUE(left);
    ASSERT_TRUE(right);
    EXPECT_FALSE(left->CanBeTarget()) << "pushers are out of reach while they push";
    world.RunSeconds(20.0);
    EXPECT_EQ(eng::SceneManager::FindObjectOfType<EnemyTrain>(), nullptr) << "gone at the wall";
    // One entry is the train's own death; a train reporting twice would make it two.
    EXPECT_EQ(world.Deaths.size(), 1u);
    for (const auto& pusher : {left, right}) {
        ASSERT_TRUE(pusher);
        EXPECT_TRUE(pusher->CanBeTarget());
        EXPECT_GT(pusher->GetTransform().GetPosition().y, 3.9f) << "released, they climbed on their own";
    }
}

TEST(SiegeWithBrains, AnExploderAtTheWallBlastsOnceAndDiesOnce) {
    SiegeBrainWorld world;
    Enemy* exploder = world.SpawnEnemy(EnemyType::Exploder, {-4.8f, 0.0f, 10.0f});
    ASSERT_NE(exploder->GetGameObject().GetComponent<ExplosionConfig>(), nullptr);
    // The neighbour stands one unit behind the exploder with a high figure of 1000 in its stats,
    // so that the blast does not add a second death to the count below.
    Enemy* neighbour =
        world.SpawnEnemy(EnemyType::SwordsMan, {-4.8f, 0.0f, 11.0f}, brain_test::BrainTestWorld::Stats(1000));
    eng::Ref<Enemy> ref(exploder);
    world.RunSeconds(12.0);
    EXPECT_FALSE(ref) << "it blew up";
    EXPECT_EQ(world.Deaths.size(), 1u);
    EXPECT_EQ(world.Logged("Enemy die multiple times"), 0);
    // This banner line serves as the count of blasts: a second explosion would log it again even
    // if the death were reported once.
    EXPECT_EQ(world.Logged("[###] ========================================="), 1);
    (void)neighbour;
}
