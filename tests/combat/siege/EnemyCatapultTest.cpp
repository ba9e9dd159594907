/*
 * Drives a catapult through its cycle by calling its detection methods directly and letting
 * simulated time pass. Reaching the work area makes it ready, an enemy that can fly then sits in
 * the bucket, and one timer carries the states from Loaded through Throwing, Returning and
 * Reloading back to Ready. The passenger records its seating and its flights, which shows when the
 * throw took place. Pauses are placed inside the swing and inside the reload, because both have to
 * go on from where they stopped.
 */
#include <gtest/gtest.h>

#include "combat/siege/EnemyCatapult.h"
#include "combat/siege/InternalTimer.h"
#include "engine/core/GameObject.h"
#include "tests/combat/siege/SiegeTestWorld.h"

using siege_test::SiegeTestEnemy;
using siege_test::SiegeTestWorld;
using State = EnemyCatapult::CatapultState;

namespace {

// A catapult without navigation (it starts at its work area), with round timings: 0.5 s before the
// throw, 0.25 s swing, 0.5 s return, 1 s reload, 1.5 s flight.
struct CatapultWorld : SiegeTestWorld {
    // The timer, arm, bucket and config are set before Initialize, and the work area is reported
    // after it. With no navigation to bring the catapult there, that direct call takes the place
    // of the arrival. The bucket is a child of the arm, so a seated passenger swings with it.
    CatapultWorld() {
        Hero({4.0f, 4.1f, -0.5f});
        eng::GameObject* root = eng::GameObject::Create("Catapult");
        root->GetTransform().SetPosition({0, 0, 12});
        Catapult = root->AddComponent<EnemyCatapult>();
        Catapult->_internalTimer = root->AddComponent<InternalTimer>();
        Catapult->_catapultHandle = &eng::GameObject::Create("Handle", &root->GetTransform())->GetTransform();
        Catapult->_bucketSitPoint =
            &eng::GameObject::Create("Bucket", Catapult->_catapultHandle.Get())->GetTransform();
        Catapult->_bucketSitPoint->SetLocalPosition({0, 1, -2});
        Catapult->_config = EnemyCatapultConfig{2.0f, 0.5f, 0.25f, 0.5f, 1.0f, 1.5f};
        Catapult->Initialize(nullptr);
        Catapult->DetectCatapultWorkArea();
    }
    // Pitch of the arm relative to the catapult's root, so turning the whole catapult does not
    // change it.
    float ArmPitch() const { return Catapult->_catapultHandle->GetLocalEulerAngles().x; }

    EnemyCatapult* Catapult = nullptr;
};

}  // namespace

TEST(EnemyCatapult, LoadsThrowsReturnsAndReloadsOnItsTimer) {
    CatapultWorld world;
    EXPECT_EQ(world.Logged("Catapult start working"), 1);
    EXPECT_EQ(world.Logged("CATAPULT reached target area-start detecting enemies"), 1);
    EXPECT_EQ(world.Catapult->State(), State::Ready);
    world.Seconds(1.0);  // the turn to face the wall

    SiegeTestEnemy* passenger = world.Enemy({0, 0, 14});
    world.Catapult->DetectEnemyIntersection(passenger);
    EXPECT_EQ(passenger->Seated, 1);
    EXPECT_EQ(passenger->GetTransform().GetParent(), world.Catapult->_bucketSitPoint.Get());
    EXPECT_EQ(world.Catapult->State(), State::Loaded);
    SiegeTestEnemy* second = world.Enemy({0, 0, 14});
    world.Catapult->DetectEnemyIntersection(second);
    EXPECT_EQ(second->Seated, 0) << "one passenger at a time";

    // (time after loading, state then, passenger flights so far)
    struct Step {
        double At;
        State Expected;
        std::size_t Flights;
    };
    // The phases end 0.5, 0.75, 1.25 and 2.25 s after loading (0.5 + 0.25 + 0.5 + 1). The samples
    // sit 0.03 to 0.07 s from those marks, so a phase that is a little too long or too short
    // fails. The flight has to appear with the change to Returning.
    const Step steps[] = {{0.45, State::Loaded, 0},    {0.55, State::Throwing, 0},
                          {0.80, State::Returning, 1}, {1.20, State::Returning, 1},
                          {1.30, State::Reloading, 1}, {2.20, State::Reloading, 1},
                          {2.32, State::Ready, 1}};
    double now = 0.0;
    for (const Step& step : steps) {
        // The times in the table count from loading, so each turn runs just the difference: 0.45
        // s, then 0.10 s, then 0.25 s.
        world.Seconds(step.At - now);
        now = step.At;
        EXPECT_EQ(world.Catapult->State(), step.Expected) << step.At;
        EXPECT_EQ(passenger->Flights.size(), step.Flights) << step.At;
    }
    ASSERT_EQ(passenger->Flights.size(), 1u);
    // The x and z are those of the hero at (4, 4.1, -0.5); the height is 5, not the hero's 4.1.
    EXPECT_EQ(passenger->Flights[0].LandPoint, glm::vec3(4.0f, 5.0f, -0.5f))
        << "next to the hero, at height 5";
    EXPECT_FLOAT_EQ(passenger->Flights[0].Duration, 1.5f);
    // Off the bucket, or the returning arm would carry the passenger along.
    EXPECT_EQ(passenger->GetTransform().GetParent(), nullptr);
    EXPECT_EQ(world.Logged("CATAPULT can shoot enemies again"), 1);
    world.Catapult->DetectEnemyIntersection(second);
    EXPECT_EQ(second->Seated, 1) << "ready again after the reload";
}

TEST(EnemyCatapult, APassengerKilledInTheBucketIsNotThrownAndTheCycleGoesOn) {
    CatapultWorld world;
    SiegeTestEnemy* passenger = world.Enemy({0, 0, 14});
    world.Catapult->DetectEnemyIntersection(passenger);
    passenger->Die();
    // The full cycle takes 2.25 s, so a catapult that waited for its dead passenger would not be
    // Ready by now.
    world.Seconds(2.5);
    EXPECT_EQ(world.Catapult->State(), State::Ready);
    EXPECT_EQ(world.Logged("CATAPULT can shoot enemies again"), 1);
}

TEST(EnemyCatapult, CatchesOnlyThoseThatCanFlyOnceReadyAtItsArea) {
    struct Case {
        bool AtArea;
        bool CanFly;
        bool Caught;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SiegeTestWorld world;
        eng::GameObject* root = eng::GameObject::Create("Catapult");
        // No arm, bucket or config here: the catch is checked straight after the call, before a
        // frame runs.
        auto* catapult = root->AddComponent<EnemyCatapult>();
        catapult->_internalTimer = root->AddComponent<InternalTimer>();
        catapult->Initialize(nullptr);
        if (c.AtArea) catapult->DetectCatapultWorkArea();
        SiegeTestEnemy* enemy = world.Enemy({0, 0, 1});
        enemy->CanFly = c.CanFly;
        catapult->DetectEnemyIntersection(enemy);
        EXPECT_EQ(enemy->Seated, c.Caught ? 1 : 0) << c.AtArea << c.CanFly;
    }
}

TEST(EnemyCatapult, APauseDuringTheThrowHoldsTheArmAndTheThrowEndsWhereItStopped) {
    CatapultWorld world;
    SiegeTestEnemy* passenger = world.Enemy({0, 0, 14});
    world.Catapult->DetectEnemyIntersection(passenger);
    world.Seconds(0.5 + 0.125);  // halfway through the 0.25 s swing
    ASSERT_EQ(world.Catapult->State(), State::Throwing);
    SiegeTestWorld::Pause();
    // The pitch is read after the pause begins, so a later difference can come only from the arm
    // moving while paused.
    const float pitch = world.ArmPitch();
    world.Seconds(2.0);
    EXPECT_FLOAT_EQ(world.ArmPitch(), pitch);
    EXPECT_EQ(world.Catapult->State(), State::Throwing);
    EXPECT_TRUE(passenger->Flights.empty());
    SiegeTestWorld::Resume();
    // 0.125 s of the swing is left. After 0.1 s the throw is still going on, and 0.05 s more takes
    // it past the end.
    world.Seconds(0.1);
    EXPECT_EQ(world.Catapult->State(), State::Throwing) << "the rest of the swing is still to come";
    world.Seconds(0.05);
    EXPECT_EQ(passenger->Flights.size(), 1u);
}

TEST(EnemyCatapult, APauseWhileReloadingHoldsTheTimer) {
    CatapultWorld world;
    world.Catapult->DetectEnemyIntersection(world.Enemy({0, 0, 14}));
    // Reloading begins at 1.25 s, so about 0.05 s of its 1 s is spent when the pause comes.
    world.Seconds(1.3);
    ASSERT_EQ(world.Catapult->State(), State::Reloading);
    SiegeTestWorld::Pause();
    world.Seconds(5.0);
    EXPECT_EQ(world.Catapult->State(), State::Reloading);
    SiegeTestWorld::Resume();
    // About 0.95 s was left, so 1 s is enough only if the time before the pause still counts.
    world.Seconds(1.0);
    EXPECT_EQ(world.Catapult->State(), State::Ready);
}

TEST(EnemyCatapult, LeavesByShrinkingAway) {
    CatapultWorld world;
    // The reference turns false once the catapult is destroyed, where the raw pointer would
    // dangle.
    eng::Ref<EnemyCatapult> ref(world.Catapult);
    world.Catapult->LaunchDestroy();
    world.Seconds(0.3);
    EXPECT_FALSE(ref);
}
