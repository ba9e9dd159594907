/*
 * Drives the three bosses through their action cycles in a headless level and checks which handler
 * is current, where marks and summons are placed, what is logged and what health is lost. Where a
 * boss needs scene points, they are put into the static EnemiesSceneContext before it spawns,
 * since its brain picks a destination from them straight away. A cycle is pushed on either by
 * calling a brain event by hand, which needs no frames, or by running frames until an arrival, an
 * animation event or a timer does it. GiantWorld and WizardWorld hold the set-up shared by the
 * giant's and the wizard's tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "BrainTestWorld.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/enemies/bosses/Boss.h"
#include "combat/enemies/bosses/BossActionHandler_Attack_Giant.h"
#include "combat/enemies/bosses/BossActionHandler_Recover_Wizzard.h"
#include "combat/enemies/bosses/BossActionHandler_Run.h"
#include "combat/enemies/bosses/BossActionHandler_Run_Giant.h"
#include "combat/enemies/bosses/BossActionHandler_Run_Wizzard.h"
#include "combat/enemies/bosses/BossActionHandler_Summon_Wizzard.h"
#include "combat/enemies/bosses/BossActionHandler_TakeBarrel.h"
#include "combat/enemies/bosses/Boss_Giant.h"
#include "combat/enemies/bosses/Boss_Wizzard.h"
#include "combat/enemies/bosses/EnemyBossBrain.h"
#include "combat/enemies/bosses/EnemyBossBrain_Giant.h"
#include "combat/enemies/bosses/EnemyBossBrain_Wizzard.h"
#include "combat/enemies/bosses/GiantHitAreaWidget.h"
#include "combat/units/LevelPauseEvents.h"
#include "engine/core/Random.h"
#include "engine/serial/json/ContentLoader.h"

using brain_test::BrainTestWorld;

namespace {

// The returned pointer does not own the object, so a point must not be used after the world it was
// made in has gone.
eng::Transform* Point(const std::string& name, glm::vec3 at) {
    eng::Transform* point = &eng::GameObject::Create(name)->GetTransform();
    point->SetPosition(at);
    return point;
}

}  // namespace

// Frost on a boss: both the animation and the agent scale from the values the boss started with, and the
// end of the frost returns exactly to them (the template's agent speed is the catalogue's MoveSpeed).
TEST(BossBrains, FrostHalvesAndItsEndRestoresTheAnimationAndAgentSpeeds) {
    for (EnemyType kind : {EnemyType::Boss, EnemyType::Boss_Giant, EnemyType::Boss_Wizzard}) {
        BrainTestWorld world;
        EnemiesSceneContext::MainPoint = Point("Main", {0.0f, 0.0f, 20.0f});
        // The template's own speed is passed in as the MoveSpeed stat, so the agent has one
        // expected value whichever of the two it is set from. The frost checks below are all
        // multiples of it: half during the frost, the whole after it.
        const float moveSpeed = EnemyTemplates::BossAgentSpeed(kind);
        BasicEnemy* boss = world.Spawn(kind, {0.0f, 0.0f, 30.0f}, BrainTestWorld::Stats(900, moveSpeed));
        auto* agent = boss->GetGameObject().GetComponent<eng::NavMeshAgent>();
        auto* animator = boss->GetGameObject().GetComponentInChildren<eng::Animator>();
        const float before = agent->GetSpeed();
        EXPECT_FLOAT_EQ(before, moveSpeed) << ToString(kind);
        boss->UpdateMaxSpeed(0.5f);
        EXPECT_FLOAT_EQ(animator->Speed, 0.5f) << ToString(kind);
        EXPECT_FLOAT_EQ(agent->GetSpeed(), moveSpeed * 0.5f) << ToString(kind);
        boss->ReturnbOriginalSpeed();
        EXPECT_FLOAT_EQ(animator->Speed, 1.0f) << ToString(kind);
        EXPECT_FLOAT_EQ(agent->GetSpeed(), before) << ToString(kind);
    }
}

// Prefab name and speed are stored twice, in the shipped JSON and in EnemyTemplates, and this test
// fails when one side is changed without the other. A kind with no entry stops the test at the
// ASSERT, because the lines after it dereference the config.
TEST(BossBrains, TheShippedCatalogueMovesEachBossAtItsTemplatesAgentSpeed) {
    BrainTestWorld world;
    const auto catalogue = eng::ContentLoader::Load<EnemyConfigContainer>(eng::Application::ContentPath() /
                                                                          "EnemyConfigContainer.json");
    ASSERT_TRUE(catalogue);
    for (EnemyType kind : {EnemyType::Boss, EnemyType::Boss_Giant, EnemyType::Boss_Wizzard}) {
        const auto config = catalogue->TryToGetEnemyConfig(kind);
        ASSERT_TRUE(config) << ToString(kind);
        EXPECT_EQ(config->EnemyPrefab(), EnemyTemplates::TemplateName(kind));
        EXPECT_FLOAT_EQ(config->EnemyStats().MoveSpeed, EnemyTemplates::BossAgentSpeed(kind))
            << ToString(kind);
    }
}

// The shot asks for a push of 5 units and half a second is run, longer than the 0.2 given for the
// push. The tolerance of one unit leaves room for the giant's own steps but not for such a push.
TEST(BossBrains, BossesRefuseElectricKnockback) {
    BrainTestWorld world;
    BasicEnemy* giant = world.Spawn(EnemyType::Boss_Giant, {0.0f, 0.0f, 20.0f});
    const glm::vec3 before = giant->GetTransform().GetPosition();
    giant->TryToApplyKnockback(ElectrickShotConfig{5, 0.2f, 1.0f});
    world.RunSeconds(0.5);
    EXPECT_EQ(world.Logged("Skip electric knockback for boss"), 1);
    EXPECT_NEAR(glm::distance(giant->GetTransform().GetPosition(), before), 0.0f, 1.0f);
}

// The first destination is the main point; after that never the point it stands on. With no other point to
// go to it stays where it is (and throws from there) instead of drawing for ever.
TEST(BossBrains, TheBarrelThrowerPicksTheMainPointFirstThenNeverItsOwnPoint) {
    struct Case {
        const char* Name;
        // The same index may appear twice: two entries for the main point are still one place, so
        // the thrower counts as having nowhere else to go. Points are compared by identity, not by
        // how many are listed.
        std::vector<int> Points;  // indices into {main, a, b}
        bool CanMove;
    };
    const Case cases[] = {
        {"main and two others", {0, 1, 2}, true},
        {"two others", {1, 2}, true},
        {"only the main point", {0}, false},
        {"the main point twice", {0, 0}, false},
        {"none", {}, false},
    };
    for (const Case& c : cases) {
        BrainTestWorld world;
        eng::Transform* points[] = {Point("Main", {0, 0, 20}), Point("A", {-6, 0, 18}),
                                    Point("B", {6, 0, 18})};
        // Set before the spawn, because the check right after it expects the main point as the
        // destination with no frame run in between. This holds even in the cases where the main
        // point is not among the available ones.
        EnemiesSceneContext::MainPoint = points[0];
        for (int index : c.Points) EnemiesSceneContext::AvailablePoints.push_back(points[index]);
        auto* boss = world.Spawn<Boss>(EnemyType::Boss, {0.0f, 0.0f, 30.0f});
        auto* run = boss->_brain->_runHandler.Get();
        EXPECT_EQ(run->CurrentMoveToPoint(), points[0]) << c.Name;
        // The first draw is compared with the main point, the current destination at that moment.
        // With {1, 2} the first draw may give A or B, and from then on the two must alternate.
        eng::Transform* previous = points[0];
        for (int draw = 0; draw < 20; ++draw) {
            eng::Transform* next = run->PickNextPoint();
            if (c.CanMove) {
                EXPECT_NE(next, previous) << c.Name;
                EXPECT_NE(next, nullptr) << c.Name;
            } else {
                EXPECT_EQ(next, points[0]) << c.Name;
            }
            previous = next;
        }
        // Twenty draws may leave only one message: a thrower that is stuck draws again in every
        // cycle and would otherwise fill the log.
        if (!c.CanMove) EXPECT_EQ(world.Logged("Barrel thrower has no other point to go to"), 1) << c.Name;
    }
}

// The thrower starts one unit from the main point, so the run is short. Both loops wait for a
// change of handler instead of a fixed time, which keeps the test independent of exact clip
// lengths; the limits of 600 and 300 frames are 10 and 5 seconds, and the checks after them fail
// if a limit was reached first.
TEST(BossBrains, TheBarrelThrowersCycleFollowsArrivalAndItsAnimationEvents) {
    BrainTestWorld world;
    EnemiesSceneContext::MainPoint = Point("Main", {0, 0, 20});
    EnemiesSceneContext::AvailablePoints = {Point("A", {-6, 0, 18}), Point("B", {6, 0, 18})};
    auto* boss = world.Spawn<Boss>(EnemyType::Boss, {0.0f, 0.0f, 21.0f});
    EnemyBossBrain* brain = boss->_brain.Get();
    for (int i = 0; i < 600 && brain->CurrentHandler() == brain->_runHandler.Get(); ++i) world.RunFrame();
    ASSERT_EQ(brain->CurrentHandler(), brain->_takeBarrelHandler.Get());
    // The pick-up clip ends ready to throw, the throw clip ends the cycle: it runs again, to a new point.
    for (int i = 0; i < 300 && brain->CurrentHandler() != brain->_runHandler.Get(); ++i) world.RunFrame();
    EXPECT_EQ(brain->CurrentHandler(), brain->_runHandler.Get());
    EXPECT_NE(brain->_runHandler->CurrentMoveToPoint(), EnemiesSceneContext::MainPoint.Get());
}

// The mark is where the line from the giant through the hero crosses the given depth, here z = -1.
// From the side, the giant at (10, 10) and the hero at (0, 0) in x and z give a slope of one, so
// one unit past the hero in z is also one unit past him in x: x = -1. The height is 5.1 for a hero
// standing at 5.
TEST(BossBrains, TheGiantsMarkLandsOnTheLineFromItThroughTheHero) {
    struct Case {
        const char* Name;
        glm::vec3 Hero;
        glm::vec3 Giant;
        glm::vec3 Expected;
    };
    const Case cases[] = {
        {"straight ahead", {2, 5, 0}, {2, 0, 10}, {2, 5.1f, -1}},
        {"from the side", {0, 5, 0}, {10, 0, 10}, {-1, 5.1f, -1}},
        // The giant at the hero's depth: the lines never meet; the mark goes where the hero stands.
        {"at the hero's depth", {3, 5, 0}, {-4, 0, 0}, {3, 5.1f, -1}},
        {"on the hero's spot", {3, 5, 0}, {3, 0, 0}, {3, 5.1f, -1}},
    };
    for (const Case& c : cases) {
        const glm::vec3 at = BossActionHandler_Attack_Giant::MarkPosition(c.Hero, c.Giant, -1.0f);
        EXPECT_NEAR(at.x, c.Expected.x, 1e-4f) << c.Name;
        EXPECT_NEAR(at.y, c.Expected.y, 1e-4f) << c.Name;
        EXPECT_NEAR(at.z, c.Expected.z, 1e-4f) << c.Name;
    }
}

namespace {

struct GiantWorld : BrainTestWorld {
    GiantWorld() {
        // The mark's line lies at the hero's own depth, z = 0, and both hero and giant stand at x
        // = 0. A mark placed from here therefore lands right on the hero, which the damage tests
        // count on.
        EnemiesSceneContext::GiantHitWidgetSpawnPoint = Point("MarkLine", {0.0f, 5.1f, 0.0f});
        Hero->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
        giant = Spawn<Boss_Giant>(EnemyType::Boss_Giant, {0.0f, 0.0f, 20.0f});
        brain = giant->_brain.Get();
        // The zone is 20 units behind the giant, who heads for the hero the other way. It does not
        // open by itself: a test hands it to OnTriggerEnter when it wants the giant to be allowed
        // to attack.
        zone = Area(EnemyBossBrain_Giant::ACTIVATION_ZONE_TAG, nullptr, {0.0f, 1.0f, 40.0f});
    }
    bool Attacking() const { return brain->CurrentHandler() == brain->_attackHandler.Get(); }
    Boss_Giant* giant = nullptr;
    EnemyBossBrain_Giant* brain = nullptr;
    eng::BoxCollider* zone = nullptr;
};

}  // namespace

// Two conditions in a fixed order: first the zone, then a new sight enter. A sight enter before
// the zone is dropped, not remembered, so entering the zone alone starts nothing even though the
// hero was already seen.
TEST(BossBrains, TheGiantPunchesOnlyOnASightEnterAfterItsActivationZone) {
    GiantWorld world;
    world.brain->DetectPlayerMekeRange_Enter();
    EXPECT_FALSE(world.Attacking());
    EXPECT_FALSE(world.brain->CanSeeEnemy());
    world.brain->OnTriggerEnter(*world.zone);
    EXPECT_EQ(world.Logged("CAN ATTACK NOW"), 1);
    EXPECT_FALSE(world.Attacking()) << "the earlier sight enter was not kept";
    world.brain->DetectPlayerMekeRange_Enter();
    EXPECT_TRUE(world.Attacking());
}

// Losing sight of the hero does not cut a punch short. The handler stays the same after the exit,
// and it is the punch's end event that finds him gone and sends the giant back to running.
TEST(BossBrains, TheGiantFinishesAPunchTheHeroLeftAndThenChasesAgain) {
    GiantWorld world;
    world.brain->OnTriggerEnter(*world.zone);
    world.brain->DetectPlayerMekeRange_Enter();
    ASSERT_TRUE(world.Attacking());
    world.brain->DetectPlayerMekeRange_Exit();
    EXPECT_TRUE(world.Attacking());
    world.RunSeconds(1.8);  // one punch and its end event
    EXPECT_EQ(world.Logged("[###] DETECT ATTACK FINISHED"), 1);
    EXPECT_EQ(world.brain->CurrentHandler(), world.brain->_runHandler.Get());
    EXPECT_TRUE(world.brain->_runHandler->IsTracking());
}

TEST(BossBrains, AMarkHurtsTheHeroOnlyIfHeIsStillInsideWhenItFills) {
    for (bool heroStays : {true, false}) {
        GiantWorld world;
        world.RunFrame();
        world.brain->OnTriggerEnter(*world.zone);
        world.brain->DetectPlayerMekeRange_Enter();
        // A second mark, placed by hand on top of the one the punch has already put down, so that
        // its state can be read later. This is why a hero who stays takes two hits.
        GiantHitAreaWidget* mark = world.brain->_attackHandler->PlaceHitArea();
        ASSERT_NE(mark, nullptr);
        // Moved after both marks are down: ten units to the side is out of both, and their places
        // are fixed by now. If the blow were decided at placing and not at filling, he would still
        // be hurt.
        if (!heroStays) world.Hero->GetTransform().SetPosition({10.0f, 5.0f, 0.0f});
        world.RunSeconds(1.3);
        // The mark is read after it has filled, so a used mark has to go inactive and still exist.
        EXPECT_FALSE(mark->IsActive());
        const std::size_t expected = heroStays ? 2u : 0u;  // this mark and the punch's own
        EXPECT_EQ(world.Hero->Hits.size(), expected) << heroStays;
    }
}

// The fill gets 0.5 s before the pause and 0.8 s after it, together the 1.3 s that fill a mark in
// the test above. The 3 s of pause would be more than enough to fill it, so the empty hit list
// shows that they were not counted. The giant is dead all this time, so the mark must not depend
// on him.
TEST(BossBrains, AMarkLandsAfterTheGiantDiesAndItsFillWaitsOutAPause) {
    GiantWorld world;
    world.RunFrame();
    world.brain->OnTriggerEnter(*world.zone);
    world.brain->DetectPlayerMekeRange_Enter();  // the punch places a mark
    world.giant->AcceptDamage(1'000'000, false, false, false, WeaponType::General);
    world.RunSeconds(0.5);
    LevelPauseEvents::OnPauseEmited().Invoke();
    world.RunSeconds(3.0);
    EXPECT_TRUE(world.Hero->Hits.empty());
    LevelPauseEvents::OnResumeEmited().Invoke();
    world.RunSeconds(0.8);
    EXPECT_EQ(world.Hero->Hits.size(), 1u);
}

namespace {

struct WizardWorld : BrainTestWorld {
    // The wizard spawns on the main point, so a test that wants to see him run must move him away
    // first. An amount of 0 lets the cycle tests summon with no spawner in the scene.
    WizardWorld(int amount) {
        EnemiesSceneContext::MainPoint = Point("Main", {0.0f, 0.0f, 20.0f});
        EnemiesSceneContext::WallCenterPoint = Point("WallCentre", {0.0f, 0.0f, 2.0f});
        wizard = Spawn<Boss_Wizzard>(EnemyType::Boss_Wizzard, {0.0f, 0.0f, 20.0f}, Stats(1000, 1.0f));
        brain = wizard->_brain.Get();
        // Set after the spawn, so that the test's amount is the one that stands once the brain is
        // initialised.
        brain->_amountEnemiesToSummon = amount;
    }
    Boss_Wizzard* wizard = nullptr;
    EnemyBossBrain_Wizzard* brain = nullptr;
};

}  // namespace

// Four places on a full circle are 90 degrees apart. With the wizard at (0, 0, 20) and a radius of
// 3 they are (3, 0, 20), (0, 0, 23), (-3, 0, 20) and (0, 0, 17), in that order.
TEST(BossBrains, TheWizardsRingOfFourStandsThreeUnitsOutAtRightAngles) {
    WizardWorld world(4);
    const auto batch = world.brain->CreateEnemiesBatch(WizzardBatchSpawnPositionType::Circel);
    ASSERT_EQ(batch.size(), 4u);
    const glm::vec3 centre = world.wizard->GetTransform().GetPosition();
    const glm::vec3 expected[] = {{3, 0, 0}, {0, 0, 3}, {-3, 0, 0}, {0, 0, -3}};
    for (std::size_t i = 0; i < batch.size(); ++i) {
        EXPECT_NEAR(glm::distance(batch[i].SpawnPos, centre + expected[i]), 0.0f, 1e-4f) << i;
        EXPECT_EQ(batch[i].EnemyToSpawn, EnemyType::SwordsMan);
        // A summon has a target point of its own: straight ahead at its own x, but at the depth of
        // WallCenterPoint, z = 2. Four summons thus walk side by side and do not crowd to one
        // spot.
        ASSERT_NE(batch[i].MoveToPos.Get(), nullptr);
        EXPECT_EQ(batch[i].MoveToPos->GetName(), "fakepoint");
        EXPECT_FLOAT_EQ(batch[i].MoveToPos->GetPosition().x, batch[i].SpawnPos.x);
        EXPECT_FLOAT_EQ(batch[i].MoveToPos->GetPosition().z, 2.0f);
    }
}

// These batches are rings as well, but smaller and beside the wizard: radius 2 around a centre 5
// units to one side or in front. Front is -z, towards the wall. The nearest place is then 3 units
// from the wizard, so nobody appears inside him.
TEST(BossBrains, TheWizardsOtherBatchesStandToItsSidesAndFront) {
    struct Case {
        WizzardBatchSpawnPositionType Type;
        glm::vec3 Centre;
    };
    for (const Case& c : {Case{WizzardBatchSpawnPositionType::Right, {5, 0, 0}},
                          Case{WizzardBatchSpawnPositionType::Left, {-5, 0, 0}},
                          Case{WizzardBatchSpawnPositionType::Front, {0, 0, -5}}}) {
        WizardWorld world(4);
        const auto batch = world.brain->CreateEnemiesBatch(c.Type);
        ASSERT_EQ(batch.size(), 4u);
        const glm::vec3 centre = world.wizard->GetTransform().GetPosition() + c.Centre;
        for (const auto& entry : batch)
            EXPECT_NEAR(glm::distance(entry.SpawnPos, centre), 2.0f, 1e-4f) << static_cast<int>(c.Type);
    }
}

// Stops as soon as all four types have come up. The limit of 400 only matters if a type cannot be
// drawn: with even chances, missing one for so long is practically impossible.
TEST(BossBrains, EveryBatchTypeIsDrawn) {
    std::set<WizzardBatchSpawnPositionType> drawn;
    for (int i = 0; i < 400 && drawn.size() < 4; ++i)
        drawn.insert(EnemyBossBrain_Wizzard::GetRandomSoawnType());
    EXPECT_EQ(drawn.size(), 4u);
}

// Starts 4 units from the main point. An arrival ends the run, the summon clip's event ends the
// summon, and the recovery follows with the cost already taken from his 1000 health.
TEST(BossBrains, TheWizardRunsToTheMainPointThenAlternatesSummonAndRecover) {
    WizardWorld world(0);
    world.wizard->GetTransform().SetPosition({0.0f, 0.0f, 24.0f});
    EnemyBossBrain_Wizzard* brain = world.brain;
    for (int i = 0; i < 600 && brain->CurrentHandler() == brain->_runHandler.Get(); ++i) world.RunFrame();
    EXPECT_EQ(brain->CurrentHandler(), brain->_summonHandler.Get());
    world.RunSeconds(1.0);  // the summon clip's event
    EXPECT_EQ(brain->CurrentHandler(), brain->_recoverHandler.Get());
    EXPECT_EQ(world.wizard->Health_Current, 1000 - brain->_damagePerSummon);
}

TEST(BossBrains, APauseDuringRecoveryHoldsTheTimerForItsFullUnpausedTime) {
    WizardWorld world(0);
    EnemyBossBrain_Wizzard* brain = world.brain;
    // Goes straight to what the clip's event would do, so the recovery timer starts at a known
    // moment.
    brain->TriggerSummonLogic();
    ASSERT_EQ(brain->CurrentHandler(), brain->_recoverHandler.Get());
    const float recover = brain->_recoverHandler->_recoverDuration_s;
    world.RunSeconds(recover * 0.5);
    world.wizard->PauseUnit();
    world.RunSeconds(recover * 2.0);
    EXPECT_EQ(brain->CurrentHandler(), brain->_recoverHandler.Get());
    world.wizard->ResumeUnit();
    // The time runs up to 0.1 s short of the full recovery, then 0.1 s past it. A timer that
    // counted the pause would be over before the first check, and one that restarted on resume
    // would still be waiting at the second.
    world.RunSeconds(recover * 0.5 - 0.1);
    EXPECT_EQ(brain->CurrentHandler(), brain->_recoverHandler.Get());
    world.RunSeconds(0.2);
    EXPECT_EQ(brain->CurrentHandler(), brain->_summonHandler.Get());
}

// The cost belongs to the act of summoning, not to the number of enemies. An empty batch must also
// end before a spawner is looked for, hence no message about a missing one.
TEST(BossBrains, ASummonOfNoneAddsNothingButStillCostsTheWizard) {
    WizardWorld world(0);
    EXPECT_TRUE(world.brain->CreateEnemiesBatch(WizzardBatchSpawnPositionType::Circel).empty());
    world.brain->SummonEnemiesLogic();
    EXPECT_EQ(world.wizard->Health_Current, 1000 - world.brain->_damagePerSummon);
    EXPECT_EQ(world.Logged("no spawner"), 0);
}

// The cost of 5000 is above his 1000 health, so the wizard dies in the middle of his own summon.
// The step to recovery that normally follows must then be left out, or a dead boss would go on
// with his cycle; the death is reported once.
TEST(BossBrains, ASummonThatKillsTheWizardEndsItsCycle) {
    WizardWorld world(0);
    world.brain->_damagePerSummon = 5000;
    world.brain->TriggerSummonLogic();
    EXPECT_TRUE(world.wizard->IsDead());
    EXPECT_EQ(world.Deaths.size(), 1u);
    EXPECT_NE(world.brain->CurrentHandler(), world.brain->_recoverHandler.Get());
}

// The wizard's summon places follow the engine's seed: a reseeded run repeats them, another seed does not.
TEST(BossBrains, TheWizardsSummonPlacesFollowTheEnginesSeed) {
    auto draws = [](std::uint32_t seed) {
        eng::Random::InitState(seed);
        std::vector<int> types;
        for (int i = 0; i < 32; ++i)
            types.push_back(static_cast<int>(EnemyBossBrain_Wizzard::GetRandomSoawnType()));
        return types;
    };
    const std::vector<int> first = draws(41);
    // By now the generator has moved on by 32 draws, so equal lists mean that InitState resets it
    // completely.
    EXPECT_EQ(first, draws(41));
    EXPECT_NE(first, draws(42));
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 4u);  // every place is drawn
}
