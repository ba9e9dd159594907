/*
 * Runs the shipped train template with test enemies as its two pushers. The pushers are enemies in
 * their own right: they ride as children of the train, are let go when it dies, and count and pay
 * experience separately, so one spawned train adds three enemies to a wave. The catalogue supplies
 * the stats for both kinds and has to be bound in the container before a train is created. Other
 * tests cover death at the wall, the refused knockback, the spin under a pause and setting off
 * from a spawn point on the navigation mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "combat/areas/EnemyWaveConfig.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/enemies/EnemyTypeConfig.h"
#include "combat/siege/EnemyTrain.h"
#include "combat/siege/SiegeTemplates.h"
#include "combat/waves/EnemySpawnerWidget.h"
#include "combat/waves/EnemyWavesController.h"
#include "combat/waves/IWavesProgressorWidget.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "frame/logging/TagConstantsContainer.h"
#include "tests/combat/siege/SiegeTestWorld.h"

using siege_test::SiegeTestEnemy;
using siege_test::SiegeTestWorld;

namespace {

// The waves controller takes a progress widget; empty overrides let it run with nothing on screen.
class NoDisplay : public IWavesProgressorWidget {
public:
    void Initialize(int) override {}
    void SetActiveWaveWidget(int, int) override {}
    void UpdateWaveWidgetProgress(const WaveProgressStatus&) override {}
};

// The shipped train template, pushed by test swordsmen, with a catalogue of both kinds.
struct TrainWorld : SiegeTestWorld {
    TrainWorld() {
        // The pusher prefab carries a SiegeTestEnemy, which is what lets the tests read seating,
        // stats and releases from the train's two swordsmen.
        eng::Prefabs::Register(SiegeTemplates::PUSHER, [](eng::Container&, eng::Transform* parent) {
            eng::GameObject* object = eng::GameObject::Create("Pusher", parent);
            object->AddComponent<SiegeTestEnemy>();
            return object;
        });
        SiegeTemplates::Register();
        Catalogue = std::make_shared<EnemyConfigContainer>();
        // The two kinds differ in health and experience (30 and 2 against 120 and 9), so a test
        // can tell whose stats a unit was given.
        Add(EnemyType::SwordsMan, SiegeTemplates::PUSHER, 30, 2);
        Add(EnemyType::Train, SiegeTemplates::TRAIN, 120, 9);
        Container.BindInstance(Catalogue).AsSingle();
        WallPoint = &eng::GameObject::Create("WallPoint")->GetTransform();
    }
    void Add(EnemyType type, const std::string& prefab, int health, int xp) {
        auto config = std::make_shared<EnemyTypeConfig>();
        config->_enemyType = type;
        config->_enemyPrefab = prefab;
        config->_enemyUnitStats.MaxHealth = health;
        config->_enemyUnitStats.XP_DropAmount = xp;
        Catalogue->_allEnemiesConfigCollect.push_back(config);
    }
    // The train is placed before Initialize hands it its stats and the wall point. The callback
    // captures this world and adds one entry per payout, so Experience gives both the number and
    // the order of deaths.
    EnemyTrain* Train(const glm::vec3& position = {0, 0, 20}) {
        auto* train = eng::Prefabs::Instantiate<EnemyTrain>(SiegeTemplates::TRAIN, Container);
        train->GetTransform().SetPosition(position);
        train->Initialize(Catalogue->TryToGetEnemyConfig(EnemyType::Train)->EnemyStats(), WallPoint,
                          [this](int xp) { Experience.push_back(xp); });
        return train;
    }
    // Gives null when the enemy is not a SiegeTestEnemy, as it would be if the template had used
    // another pusher prefab.
    static SiegeTestEnemy* Pusher(const eng::Ref<BasicEnemy>& ref) {
        return dynamic_cast<SiegeTestEnemy*>(ref.Get());
    }

    std::shared_ptr<EnemyConfigContainer> Catalogue;
    eng::Transform* WallPoint = nullptr;
    std::vector<int> Experience;
};

}  // namespace

TEST(EnemyTrain, ItsPushersRideWithSwordsmenStatsAndGoOnAfterItDies) {
    TrainWorld world;
    EnemyTrain* train = world.Train();
    SiegeTestEnemy* left = TrainWorld::Pusher(train->_swordsMan_1);
    SiegeTestEnemy* right = TrainWorld::Pusher(train->_swordsMan_2);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    for (SiegeTestEnemy* pusher : {left, right}) {
        // The swordsman's 30 and not the train's 120: the pushers' stats come from their own
        // catalogue entry.
        EXPECT_EQ(pusher->Stats.MaxHealth, 30);
        EXPECT_EQ(pusher->WallTarget, world.WallPoint);
        EXPECT_EQ(pusher->GetTransform().GetParent(), &train->GetTransform());
    }
    world.Frames(2);
    // Taken just before the death, so the later comparison shows that leaving the parent did not
    // shift the pusher.
    const glm::vec3 leftAt = left->GetTransform().GetPosition();
    train->Die();
    world.Frames(1);
    for (SiegeTestEnemy* pusher : {left, right}) {
        EXPECT_EQ(pusher->Releases, 1);
        // Without a parent the pushers are not destroyed together with the train.
        EXPECT_EQ(pusher->GetTransform().GetParent(), nullptr);
        EXPECT_FALSE(pusher->IsDead());
    }
    EXPECT_EQ(left->GetTransform().GetPosition(), leftAt) << "released where it stood";
    left->Die();
    right->Die();
    EXPECT_EQ(world.Experience, (std::vector<int>{9, 2, 2})) << "three deaths, each with its own experience";
}

TEST(EnemyTrain, ATrainWaveFinishesAtItsThirdDeath) {
    TrainWorld world;
    eng::GameObject* field = eng::GameObject::Create("Field");
    auto* spawner = field->AddComponent<EnemySpawnerWidget>();
    // Fills positions 1 to 8 in a row at x = 3, 6 and so on up to 24. The wave below uses
    // Position_1, so its train starts at x = 3.
    for (int i = 1; i <= 8; ++i) {
        EnemySpawnPositionToType point;
        point.EnemySpawnPosition = static_cast<EnemySpawnPosition>(i);
        point.SpawnPosint = &eng::GameObject::Create("Spawn")->GetTransform();
        point.SpawnPosint->SetPosition({static_cast<float>(i) * 3.0f, 0, 30});
        point.TargetPointOnWall = world.WallPoint;
        spawner->_enemySpawnPoints.push_back(point);
    }
    spawner->Construct(world.Catalogue, nullptr, world.Container);
    NoDisplay display;
    EnemyWavesController waves(&display, spawner);
    auto step = std::make_shared<WaveStepConfig>();
    step->EnemyStepSpawnType = EnemyStepSpawnType::Classic;
    step->EnemyToSpawn = EnemyType::Train;
    // One train is asked for, yet the wave counts 3 enemies below: the train and its two pushers.
    step->AmountToSpawn = 1;
    step->RespawnPosition = EnemySpawnPosition::Position_1;
    auto wave = std::make_shared<EnemyWaveConfig>();
    wave->WaveConfig->StepsList = {step};
    waves.Initialize(1);
    int finished = 0;
    // The listener is added before spawning starts, so an early finish would be counted too.
    waves.OnWaveFinished.AddListener([&] { ++finished; });
    waves.SetCurrentWaveData(wave, 0, 0);
    waves.StartOfEnemiesSpawning();
    world.Seconds(3.5);  // the first wave's hold, then the spawn
    EXPECT_EQ(waves.EnemiesInWave(), 3);
    // The spawner created the train, so the test has to look it up in the scene.
    auto* train = eng::SceneManager::FindObjectOfType<EnemyTrain>();
    ASSERT_NE(train, nullptr);
    SiegeTestEnemy* left = TrainWorld::Pusher(train->_swordsMan_1);
    SiegeTestEnemy* right = TrainWorld::Pusher(train->_swordsMan_2);
    train->Die();
    left->Die();
    // Two of three are dead. A wave that counted the train as a single enemy would have finished
    // already.
    EXPECT_EQ(finished, 0);
    right->Die();
    EXPECT_EQ(waves.EnemiesInWaveDied(), 3);
    EXPECT_EQ(finished, 1);
}

TEST(EnemyTrain, DiesOnReachingTheWallsArea) {
    TrainWorld world;
    EnemyTrain* train = world.Train({0, 0, 3});
    eng::Ref<EnemyTrain> ref(train);
    // The train survives these frames at the same spot, so its later death is due to the area and
    // not to its position.
    world.Frames(3);
    ASSERT_TRUE(ref);
    eng::GameObject* area = eng::GameObject::Create("WallEnter");
    area->SetTag(TagConstantsContainer::TAG_WALL_ENETER_AREA);
    area->GetTransform().SetPosition({0, 1, 3});
    auto* box = area->AddComponent<eng::BoxCollider>();
    // Centred at (0, 1, 3), the box spans y 0 to 2 and z 2.5 to 3.5, right around the train. It is
    // added after the tag and the position, so the train first meets it as a finished wall area.
    box->SetSize({4, 2, 1});
    box->SetIsTrigger(true);
    world.Frames(4);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.Experience.size(), 1u);
}

TEST(EnemyTrain, RefusesTheElectricPushAndItsSpinHoldsWithThePause) {
    TrainWorld world;
    EnemyTrain* train = world.Train();
    train->TryToApplyKnockback(ElectrickShotConfig{});
    EXPECT_EQ(world.Logged("[###] Skip electric knockback for train"), 1);
    eng::Transform* roller = train->_brain->_trainModel.Get();
    world.Seconds(0.5);
    const glm::quat spun = roller->GetLocalRotation();
    // A sixth of a turn is about 1.05 radians, so the limit of 0.5 leaves room for frame rounding.
    EXPECT_GT(std::abs(glm::angle(spun)), 0.5f) << "a sixth of a turn in half a second";
    SiegeTestWorld::Pause();
    world.Seconds(1.0);
    // Exact equality on purpose: the rotation must not be touched at all while paused.
    EXPECT_EQ(roller->GetLocalRotation(), spun);
    SiegeTestWorld::Resume();
    world.Seconds(0.25);
    EXPECT_NE(roller->GetLocalRotation(), spun);
}

// The spawner moves a copy to its spawn point after the copy's agent woke at the template's place: a train
// whose agent missed the mesh there still finds it at the spawn point and sets off for the wall.
TEST(EnemyTrain, LeavesASpawnPointThatItsAgentWasNotEnabledAt) {
    TrainWorld world;
    eng::GameObject* ground = eng::GameObject::Create("Ground");
    // The slab is 0.1 m thick and centred at y = -0.05, so its top lies at y = 0. Centred at z =
    // 30 with a depth of 30, it reaches from z = 15 to z = 45.
    ground->GetTransform().SetPosition({0, -0.05f, 30});
    auto* source = ground->AddComponent<eng::NavMeshSource>();
    source->Size = {40, 0.1f, 30};  // from z 15 on: the template's place at the origin is off it
    source->Walkable = true;
    // Built once the ground is in place and before the train is created, so the mesh is there when
    // the train's agent looks for it.
    eng::GameObject::Create("Navigation")->AddComponent<eng::NavMeshSurface>()->BuildNavMesh();
    world.WallPoint->SetPosition({0, 0, 16});
    // Changed before Train() is called, because that call reads the stats from the catalogue and
    // hands them to the train.
    world.Catalogue->TryToGetEnemyConfig(EnemyType::Train)->_enemyUnitStats.MoveSpeed = 3;
    // z = 40 is on the mesh, and the wall point at z = 16 is just inside its near edge, so the
    // path leads towards smaller z.
    EnemyTrain* train = world.Train({0, 0, 40});
    auto* agent = train->GetComponent<eng::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    world.Frames(60);
    EXPECT_TRUE(agent->IsOnNavMesh());
    // More than 1 m of travel, which a small snap onto the mesh would not explain.
    EXPECT_LT(train->GetTransform().GetPosition().z, 39.0f);
}
