/*
 * Follows a siege ladder from the drop line through swinging, standing, falling and lying until it
 * is gone. The stats in the container set the length of each phase, and a ladder without them
 * removes itself. A player who stays in the destroy area fills a ring, and a full ring topples the
 * ladder, as does a forced destroy. The fall kills registered climbers, and enemies beneath it if
 * their flag allows it. Detector events are raised by hand, so no player is needed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/siege/DynamicLadder.h"
#include "combat/siege/DynamicLadderStatsConfig.h"
#include "combat/siege/LadderDestroyArea.h"
#include "combat/siege/LadderDestroyDetector.h"
#include "combat/siege/LadderDropAreaHandler.h"
#include "combat/siege/SiegeSceneContext.h"
#include "combat/siege/SiegeTemplates.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serial/json/ContentLoader.h"
#include "tests/combat/siege/SiegeTestWorld.h"

using siege_test::SiegeTestWorld;

namespace {

// The shipped ladder template on a drop line at z = 2.6, with 0.5 s to swing, 2 s to destroy, 0.5 s to
// fall and 1 s lying.
struct LadderWorld : SiegeTestWorld {
    // With withConfig false the stats stay unbound, which is how the missing timing is tested.
    // Otherwise they are bound before the drop handler receives the container.
    LadderWorld(bool withConfig = true) {
        if (withConfig) {
            Stats = std::make_shared<DynamicLadderStatsConfig>();
            Stats->LadderTime_Place_s = 0.5f;
            Stats->LadderTime_Destroy_s = 2.0f;
            Stats->LadderTime_Fall_s = 0.5f;
            Stats->LadderTime_StayAfterFall_s = 1.0f;
            Container.BindInstance(Stats).AsSingle();
        }
        SiegeTemplates::Register();
        eng::GameObject* drop = eng::GameObject::Create("Drop");
        Drop = drop->AddComponent<LadderDropAreaHandler>();
        Drop->_ladderTemplate = SiegeTemplates::LADDER;
        Drop->_ladderCreateLinePoint = &eng::GameObject::Create("Line")->GetTransform();
        Drop->_ladderCreateLinePoint->SetPosition({0, 0, SiegeTemplates::LADDER_FOOT_Z});
        Drop->Construct(Container);
    }
    // Only x matters to the callers, since the ladder takes its z from the drop line. The 0.6 s
    // outlasts the 0.5 s swing, so the ladder comes back standing.
    DynamicLadder* Placed(float x = 3.0f) {
        DynamicLadder* ladder = Drop->CreateLadder({x, 0.0f, 9.0f});
        Seconds(0.6);
        return ladder;
    }
    LadderDestroyDetector* Detector(DynamicLadder* ladder) { return ladder->_destroyer->_detector.Get(); }
    // The ring's open angle as its material holds it: 360 with no progress, falling to 0 when the
    // stay is complete.
    float Arc(DynamicLadder* ladder) {
        return ladder->_destroyer->_fillImage->GetMaterial()->GetFloat(LadderDestroyArea::ARC_PROPERTY);
    }

    std::shared_ptr<DynamicLadderStatsConfig> Stats;
    LadderDropAreaHandler* Drop = nullptr;
};

}  // namespace

TEST(DynamicLadder, StandsAtTheCarriersXOnTheDropLineAndSwingsIntoPlace) {
    LadderWorld world;
    eng::Transform* seenArea = nullptr;
    DynamicLadder* seenLadder = nullptr;
    eng::GameObject* tutorial = eng::GameObject::Create("Tutorial");
    SiegeSceneContext::OnStairsSetup().AddListener(*tutorial,
                                                   [&](eng::Transform* area, DynamicLadder* ladder) {
                                                       seenArea = area;
                                                       seenLadder = ladder;
                                                   });
    // The height 0.7 and the z of 9 are dropped: the ladder stands at the given x, on the ground,
    // on the line.
    DynamicLadder* ladder = world.Drop->CreateLadder({3.0f, 0.7f, 9.0f});
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->GetTransform().GetPosition(), glm::vec3(3.0f, 0.0f, SiegeTemplates::LADDER_FOOT_Z));
    EXPECT_EQ(ladder->State(), DynamicLadder::LadderState::Swinging);
    EXPECT_FALSE(ladder->_climbStartAreaCollider->IsEnabled()) << "nobody climbs a swinging ladder";
    world.Seconds(0.6);
    EXPECT_EQ(ladder->State(), DynamicLadder::LadderState::Placed);
    EXPECT_TRUE(ladder->_climbStartAreaCollider->IsEnabled());
    EXPECT_EQ(seenLadder, ladder);
    EXPECT_EQ(seenArea, &ladder->_destroyer->GetTransform());
    EXPECT_FLOAT_EQ(world.Arc(ladder), 360.0f);
    // The listener refers to local variables of this test, so it must be gone before they are.
    SiegeSceneContext::OnStairsSetup().RemoveAllListeners();
}

TEST(DynamicLadder, WithoutTheScenesTimingItGoesAtOnce) {
    LadderWorld world(false);
    DynamicLadder* ladder = world.Drop->CreateLadder({0, 0, 9});
    ASSERT_NE(ladder, nullptr);
    // A ladder is still returned, so callers get a valid pointer at first; it is gone one frame
    // later.
    eng::Ref<DynamicLadder> ref(ladder);
    world.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.Logged("Missing config for dynamic ladder"), 1);
}

TEST(LadderDestroyArea, LeavingLosesTheProgressAndTheRingFillsOnlyOnAFullStay) {
    LadderWorld world;
    DynamicLadder* ladder = world.Placed();
    // Invoking the detector's events stands in for a player walking in and out.
    LadderDestroyDetector* detector = world.Detector(ladder);
    // 1 s of the 2 s, then out: the ring is empty again.
    detector->OnPlayerDetected_Enter.Invoke();
    world.Seconds(1.0);
    // Half the stay leaves 360 * (1 - 1 / 2) = 180 degrees. The tolerance of about 2.8 degrees is
    // what 1/64 s of the 2 s stay sweeps.
    EXPECT_NEAR(world.Arc(ladder), 180.0f, 360.0f / 128.0f);
    detector->OnPlayerDetected_Left.Invoke();
    EXPECT_FLOAT_EQ(world.Arc(ladder), 360.0f);
    EXPECT_FLOAT_EQ(ladder->_destroyer->Progress(), 0.0f);
    // Back in: 1.9 s is still not enough; the 2 s mark topples it.
    detector->OnPlayerDetected_Enter.Invoke();
    // Had the earlier 1 s been kept, the ladder would have toppled during this stretch.
    world.Seconds(1.9);
    EXPECT_EQ(ladder->State(), DynamicLadder::LadderState::Placed);
    world.Seconds(0.2);
    EXPECT_FLOAT_EQ(world.Arc(ladder), 0.0f);
    EXPECT_NE(ladder->State(), DynamicLadder::LadderState::Placed);
}

TEST(LadderDestroyArea, APauseHoldsTheProgressWhereItWas) {
    LadderWorld world;
    DynamicLadder* ladder = world.Placed();
    world.Detector(ladder)->OnPlayerDetected_Enter.Invoke();
    world.Seconds(0.5);
    const float before = ladder->_destroyer->Progress();
    SiegeTestWorld::Pause();
    world.Seconds(3.0);
    EXPECT_FLOAT_EQ(ladder->_destroyer->Progress(), before);
    EXPECT_EQ(ladder->State(), DynamicLadder::LadderState::Placed);
    SiegeTestWorld::Resume();
    // 0.5 s before the pause and 1.6 s now make 2.1 s, just over the 2 s needed; the 3 s of pause
    // must not count.
    world.Seconds(1.6);
    EXPECT_NE(ladder->State(), DynamicLadder::LadderState::Placed);
}

TEST(DynamicLadder, ItsFallKillsItsClimbersWhateverTheirFlagAndThoseUnderItOnlyWithIt) {
    struct Case {
        bool OnLadder;
        bool KilledByLadderFlag;
        bool Dies;
    };
    // On the ladder the flag makes no difference; under it the flag alone decides.
    const Case cases[] = {
        {true, false, true}, {true, true, true}, {false, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        LadderWorld world;
        DynamicLadder* ladder = world.Placed(0.0f);
        // Under the fallen ladder: on the field 3 m out from its foot.
        siege_test::SiegeTestEnemy* enemy = world.Enemy(
            c.OnLadder ? glm::vec3(0, 2, 1.5f) : glm::vec3(0, 0, SiegeTemplates::LADDER_FOOT_Z + 3.0f));
        enemy->CanBeKilledByLadder = c.KilledByLadderFlag;
        if (c.OnLadder) ladder->AddEnemyToLadder(enemy);
        // A dead enemy's object is destroyed, so survival is read through a reference and not
        // through the raw pointer.
        eng::Ref<siege_test::SiegeTestEnemy> alive(enemy);
        world.Detector(ladder)->ForceDestroy();
        EXPECT_EQ(ladder->State(), DynamicLadder::LadderState::Falling);
        EXPECT_EQ(enemy->IsComatosed(), c.OnLadder) << "a climber stops acting as the ladder falls";
        // As a child of the ladder the climber goes down with it.
        if (c.OnLadder) EXPECT_EQ(enemy->GetTransform().GetParent(), &ladder->GetTransform());
        // Just past the 0.5 s fall, when the deaths have been dealt out and the ladder has begun
        // to lie.
        world.Seconds(0.55);
        EXPECT_EQ(ladder->State(), DynamicLadder::LadderState::Lying);
        EXPECT_EQ(world.Deaths, c.Dies ? 1 : 0) << c.OnLadder << c.KilledByLadderFlag;
        EXPECT_EQ(static_cast<bool>(alive), !c.Dies);
        // A climber with the flag set qualifies for both kinds of death, and still may die just
        // once.
        EXPECT_EQ(world.Logged("Enemy die multiple times"), 0);
        // Lying 1 s, then it shrinks for 0.2 s and goes.
        eng::Ref<DynamicLadder> ref(ladder);
        // Falling, lying and shrinking end 0.5 + 1 + 0.2 = 1.7 s after the destroy; 0.55 + 1.3 =
        // 1.85 s is past that.
        world.Seconds(1.3);
        EXPECT_FALSE(ref);
    }
}

TEST(DynamicLadder, AClimberWhoLeftAtTheTopIsNotTakenAlong) {
    LadderWorld world;
    DynamicLadder* ladder = world.Placed(0.0f);
    siege_test::SiegeTestEnemy* climber = world.Enemy({0, 4.2f, 0.0f});
    // With the flag off, being listed as a climber is the one thing that could kill this enemy.
    climber->CanBeKilledByLadder = false;
    ladder->AddEnemyToLadder(climber);
    // Adding the same enemy twice keeps one entry, so the single removal below takes him off
    // completely.
    ladder->AddEnemyToLadder(climber);
    EXPECT_EQ(ladder->EnemiesOnLadder(), 1u);
    ladder->RemoveEnemyFromLadder(climber);
    world.Detector(ladder)->ForceDestroy();
    world.Detector(ladder)->ForceDestroy();  // a second kill zone in the same fall changes nothing
    // Past the 0.5 s fall, so the deaths would have happened by now.
    world.Seconds(0.6);
    EXPECT_FALSE(climber->IsDead());
    EXPECT_FALSE(climber->IsComatosed());
}

TEST(DynamicLadderStatsConfig, TheShippedTimingLoadsCleanAndEveryPhaseTakesTime) {
    eng::ContentReport report;
    // Reads the real content file from the source tree instead of the round timings used above;
    // the report shows whether it loaded cleanly.
    auto stats = eng::ContentLoader::Load<DynamicLadderStatsConfig>(
        std::filesystem::path(WW_SOURCE_DIR) / "content" / "DynamicLadderStatsConfig.json", &report);
    EXPECT_TRUE(report.Clean());
    // A length of zero would make its phase pass without being seen, so each of the four has to be
    // above it.
    for (float seconds : {stats->LadderTime_Place_s, stats->LadderTime_Destroy_s, stats->LadderTime_Fall_s,
                          stats->LadderTime_StayAfterFall_s})
        EXPECT_GT(seconds, 0.0f);
}
