#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {
namespace {

using test::MakeCollider;
using test::TriggerRecorder;

// A trigger box (2 x 2 x 2) and a ball (radius 0.5), both recording their callbacks. The ball starts at
// `BallStart`; each case changes the scene before some frames and lists every callback of frames 1 to 6.
struct Stage {
    BoxCollider* Trigger;
    SphereCollider* Ball;
};
using Change = std::function<void(Stage&)>;

struct TriggerCase {
    const char* Name;
    glm::vec3 TriggerStart;
    glm::vec3 BallStart;
    bool TriggerEnabled;
    std::map<int, Change> Before;  // frame -> what changes before it runs
    std::vector<std::string> Expected;
};

const glm::vec3 OUTSIDE(5, 0, 0);
const glm::vec3 ORIGIN(0, 0, 0);

std::vector<TriggerCase> Cases() {
    return {
        {"BallMovesInAndOut",
         ORIGIN,
         OUTSIDE,
         true,
         {{2, [](Stage& s) { s.Ball->GetTransform().SetPosition(ORIGIN); }},
          {4, [](Stage& s) { s.Ball->GetTransform().SetPosition(OUTSIDE); }}},
         {"2 zone enter ball", "2 ball enter zone", "3 zone stay ball", "3 ball stay zone",
          "4 zone exit ball", "4 ball exit zone"}},
        {"TriggerMovesOverStillBall",
         OUTSIDE,
         ORIGIN,
         true,
         {{3,
           [](Stage& s) {
               s.Trigger->GetTransform().SetPosition({0.8f, 0, 0});
           }},
          {5,
           [](Stage& s) {
               s.Trigger->GetTransform().SetPosition({-5, 0, 0});
           }}},
         {"3 zone enter ball", "3 ball enter zone", "4 zone stay ball", "4 ball stay zone",
          "5 zone exit ball", "5 ball exit zone"}},
        {"TriggerScaledAroundStillBall",
         {3, 0, 0},
         ORIGIN,
         true,
         {{2,
           [](Stage& s) {
               s.Trigger->GetTransform().SetLocalScale({4, 1, 1});
           }},
          {3,
           [](Stage& s) {
               s.Trigger->GetTransform().SetLocalScale({1, 1, 1});
           }}},
         {"2 zone enter ball", "2 ball enter zone", "3 zone exit ball", "3 ball exit zone"}},
        {"TriggerEnabledAroundStillBall",
         ORIGIN,
         ORIGIN,
         false,
         {{4, [](Stage& s) { s.Trigger->SetEnabled(true); }}},
         {"4 zone enter ball", "4 ball enter zone", "5 zone stay ball", "5 ball stay zone",
          "6 zone stay ball", "6 ball stay zone"}},
        // Destroyed at the end of frame 3: from its Destroy call on the ball hears nothing; the zone hears
        // the exit when it goes.
        {"BallDestroyedInside",
         ORIGIN,
         ORIGIN,
         true,
         {{3, [](Stage& s) { Destroy(&s.Ball->GetGameObject()); }}},
         {"1 zone enter ball", "1 ball enter zone", "2 zone stay ball", "2 ball stay zone",
          "3 zone stay ball", "3 zone exit ball"}},
        // Deactivated between frames 2 and 3: the exit comes at once, once; back on, it enters again.
        {"BallDeactivatedInside",
         ORIGIN,
         ORIGIN,
         true,
         {{3, [](Stage& s) { s.Ball->GetGameObject().SetActive(false); }},
          {5, [](Stage& s) { s.Ball->GetGameObject().SetActive(true); }}},
         {"1 zone enter ball", "1 ball enter zone", "2 zone stay ball", "2 ball stay zone",
          "2 zone exit ball", "5 zone enter ball", "5 ball enter zone", "6 zone stay ball",
          "6 ball stay zone"}},
        // Only the collider is switched off: both objects are still active and both hear the exit.
        {"BallColliderDisabledInside",
         ORIGIN,
         ORIGIN,
         true,
         {{2, [](Stage& s) { s.Ball->SetEnabled(false); }}},
         {"1 zone enter ball", "1 ball enter zone", "1 zone exit ball", "1 ball exit zone"}},
        {"TriggerDestroyedAroundBall",
         ORIGIN,
         ORIGIN,
         true,
         {{2, [](Stage& s) { Destroy(&s.Trigger->GetGameObject()); }}},
         {"1 zone enter ball", "1 ball enter zone", "2 ball stay zone", "2 ball exit zone"}},
        // Two still colliders whose layers were kept apart meet once their layers collide again.
        {"LayersMeetAgainAroundStillBall",
         ORIGIN,
         ORIGIN,
         true,
         {{1, [](Stage&) { Physics::IgnoreLayerCollision(0, 0); }},
          {3, [](Stage&) { Physics::IgnoreLayerCollision(0, 0, false); }}},
         {"3 zone enter ball", "3 ball enter zone", "4 zone stay ball", "4 ball stay zone",
          "5 zone stay ball", "5 ball stay zone", "6 zone stay ball", "6 ball stay zone"}},
        // A still ball moved onto a layer the trigger meets, and back off it.
        {"StillBallChangesLayerInside",
         ORIGIN,
         ORIGIN,
         true,
         {{1,
           [](Stage& s) {
               Physics::IgnoreLayerCollision(0, 5);
               s.Ball->GetGameObject().SetLayer(5);
           }},
          {3, [](Stage& s) { s.Ball->GetGameObject().SetLayer(0); }},
          {5, [](Stage& s) { s.Ball->GetGameObject().SetLayer(5); }}},
         {"3 zone enter ball", "3 ball enter zone", "4 zone stay ball", "4 ball stay zone",
          "5 zone exit ball", "5 ball exit zone"}},
        // A trigger no longer: two solid colliders do not report each other.
        {"TriggerTurnedSolid",
         ORIGIN,
         ORIGIN,
         true,
         {{2, [](Stage& s) { s.Trigger->SetIsTrigger(false); }}},
         {"1 zone enter ball", "1 ball enter zone", "2 zone exit ball", "2 ball exit zone"}},
    };
}

void PrintTo(const TriggerCase& c, std::ostream* out) {
    *out << c.Name;
}

class TriggerOrder : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerOrder, CallbacksFollowTheSteps) {
    const TriggerCase& c = GetParam();
    std::vector<std::string> log;  // outlives the application, whose shut-down still raises exits
    Application app(test::OneStepFrames());
    Stage stage{MakeCollider<BoxCollider>("zone", c.TriggerStart, true),
                MakeCollider<SphereCollider>("ball", c.BallStart)};
    stage.Trigger->SetSize({2, 2, 2});
    stage.Trigger->SetEnabled(c.TriggerEnabled);
    stage.Trigger->GetGameObject().AddComponent<TriggerRecorder>(&log);
    stage.Ball->GetGameObject().AddComponent<TriggerRecorder>(&log);
    for (int frame = 1; frame <= 6; ++frame) {
        if (auto it = c.Before.find(frame); it != c.Before.end()) it->second(stage);
        app.RunFrame();
    }
    EXPECT_EQ(log, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerOrder, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// A callback that switches off the other side's collider ends the pair once and stops its later calls.
struct Disabler : Component {
    Collider* Victim = nullptr;
    std::vector<std::string>* Log = nullptr;
    void OnTriggerEnter(Collider& other) override {
        Log->push_back("enter " + other.GetName());
        Victim->SetEnabled(false);
    }
    void OnTriggerExit(Collider& other) override { Log->push_back("exit " + other.GetName()); }
};

TEST(TriggerCallbacks, ACallbackThatDisablesTheOtherColliderEndsThePairOnce) {
    std::vector<std::string> log;
    Application app(test::OneStepFrames());
    auto* zone = MakeCollider<BoxCollider>("zone", ORIGIN, true);
    auto* ball = MakeCollider<SphereCollider>("ball", ORIGIN);
    auto* disabler = zone->GetGameObject().AddComponent<Disabler>();
    disabler->Victim = ball;
    disabler->Log = &log;
    ball->GetGameObject().AddComponent<TriggerRecorder>(&log);
    app.RunFrames(3);
    // The ball's collider left before its own enter: it hears neither enter nor exit; the zone hears both.
    EXPECT_EQ(log, (std::vector<std::string>{"enter ball", "exit ball"}));
}

TEST(TriggerCallbacks, AFallingBodyEntersAStillTrigger) {
    std::vector<std::string> log;
    Application app(test::OneStepFrames());
    auto* zone = MakeCollider<BoxCollider>("zone", {0, 0, 0}, true);
    zone->SetSize({4, 1, 4});
    zone->GetGameObject().AddComponent<TriggerRecorder>(&log);
    auto* ball = MakeCollider<SphereCollider>("ball", {0, 2, 0});
    ball->GetGameObject().AddComponent<Rigidbody>();
    // Free fall from 2 m: the ball's bottom (1.5 m up) meets the zone's top (0.5 m) after about 0.45 s.
    app.RunFrames(20);
    EXPECT_TRUE(log.empty());
    app.RunFrames(10);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().substr(log.front().find(' ') + 1), "zone enter ball");
    const int frame = std::stoi(log.front());
    EXPECT_GE(frame, 22);
    EXPECT_LE(frame, 24);
}

// Each loaded scene has its world; an object kept across loads meets what the loaded scene holds.
TEST(TriggerCallbacks, AnObjectKeptAcrossLoadsLeavesTheOldSceneAndEntersTheNew) {
    std::vector<std::string> log;
    Application app(test::OneStepFrames());
    SceneManager::RegisterScene(0, "boot", [](Scene&) {});
    for (int index : {1, 2}) {
        SceneManager::RegisterScene(index, "scene" + std::to_string(index), [index, &log](Scene&) {
            auto* zone = MakeCollider<BoxCollider>(index == 1 ? "gate" : "door", ORIGIN, true);
            zone->GetGameObject().AddComponent<TriggerRecorder>(&log);
        });
    }
    app.Boot();
    SceneManager::LoadSceneImmediate(1);
    auto* hero = MakeCollider<SphereCollider>("hero", ORIGIN);
    hero->GetGameObject().AddComponent<TriggerRecorder>(&log);
    SceneManager::DontDestroyOnLoad(hero);
    app.RunFrames(2);
    SceneManager::LoadSceneAsync(2);
    app.RunFrames(3);  // the load completes at the end of frame 3
    EXPECT_EQ(log, (std::vector<std::string>{"1 gate enter hero", "1 hero enter gate", "2 gate stay hero",
                                             "2 hero stay gate", "3 gate stay hero", "3 hero stay gate",
                                             "3 hero exit gate", "4 hero enter door", "4 door enter hero",
                                             "5 hero stay door", "5 door stay hero"}));
}

}  // namespace
}  // namespace eng
