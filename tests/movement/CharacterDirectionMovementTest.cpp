/*
 * Tests the character mover from its parts up to whole runs in a small physics scene. The first
 * tests exercise the speed multiplier and the acceleration ramp alone, with the ramp's time passed
 * in directly. The rest build a MoverScene, run frames and read position, speed or the body's
 * facing. The stick keeps its value until a test changes it, so a later run of frames continues
 * the same input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "movement/mover/CharacterDirectionMovement.h"
#include "movement/mover/MovementAcceleration.h"
#include "movement/mover/SpeedMultiplier.h"
#include "movement/utils/Layers.h"

namespace {

// The mover with its stick set by the test.
struct StickMover : CharacterDirectionMovement {
    glm::vec3 Stick{0.0f};
    glm::vec3 ReadInput() const override { return Stick; }
};

// A headless app with a ground slab and one hero, wired and standing when the constructor returns.
// App is declared first because the constructor creates objects in it, and Data is a member
// because the mover is handed its address.
struct MoverScene {
    eng::Application App{eng::Application::HeadlessOptions()};
    MovementData Data;
    StickMover* Mover = nullptr;
    eng::Transform* Body = nullptr;

    MoverScene() {
        Block({0, -0.5f, 0}, {80, 1, 80});
        eng::GameObject* hero = eng::GameObject::Create("hero");
        hero->SetLayer(Layers::Characters);
        auto* controller = hero->AddComponent<eng::CharacterController>();
        controller->SetRadius(0.4f);
        controller->SetHeight(1.8f);
        controller->SetCenter({0, 0.92f, 0});
        // A mask with the Ground bit alone, like the detector's below; the hero itself is on the
        // Characters layer and so outside both.
        controller->SetCollisionMask(1u << Layers::Ground);
        eng::GameObject* feet = eng::GameObject::Create("feet", &hero->GetTransform());
        feet->GetTransform().SetLocalPosition({0, 0.2f, 0});
        auto* detector = feet->AddComponent<GroundDetector>();
        detector->_groundLayer = 1u << Layers::Ground;
        Body = &eng::GameObject::Create("body", &hero->GetTransform())->GetTransform();
        Mover = hero->AddComponent<StickMover>();
        Mover->_rotationMesh = Body;
        Mover->_charaterController = controller;
        Mover->_groundDetector = detector;
        // 6 is the speed along the facing and 4 the speed against it; a sideways stick gives 5,
        // halfway between.
        Data.SetCorrectMoveSpeed(6.0f, 4.0f);
        Mover->SetMovementData(&Data);
        Mover->Initialize();
        Frames(5);  // settle on the ground
    }

    static void Block(glm::vec3 centre, glm::vec3 size) {
        eng::GameObject* object = eng::GameObject::Create("block");
        object->SetLayer(Layers::Ground);
        object->GetTransform().SetPosition(centre);
        object->AddComponent<eng::BoxCollider>()->SetSize(size);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) App.RunFrame();
    }
    // Leaves out the vertical part, so settling onto the ground does not count. Callers compare
    // the result with units per second.
    float GroundSpeed() const {
        const glm::vec3 d = Mover->PositionDelta();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
};

TEST(SpeedMultiplierTest, TotalIsTheProductOfTheHoldersFactors) {
    SpeedMultiplier multiplier;
    std::vector<float> totals;
    multiplier.SpeedMultiplierChanged.Add([&totals](float total) { totals.push_back(total); });
    // Holders are told apart by address, since both ints hold 0. Adding for &a again replaces its
    // 0.5 with 0.25, so the total goes 0.5, then 0.5 * 2 = 1, then 0.25 * 2 = 0.5, and 0.25 once
    // &b is removed.
    int a = 0, b = 0;
    multiplier.AddMultiplier(&a, 0.5f);
    multiplier.AddMultiplier(&b, 2.0f);
    EXPECT_FLOAT_EQ(multiplier.TotalMultiplier(), 1.0f);
    multiplier.AddMultiplier(&a, 0.25f);
    EXPECT_FLOAT_EQ(multiplier.TotalMultiplier(), 0.5f);
    multiplier.RemoveMultiplier(&b);
    EXPECT_FLOAT_EQ(multiplier.TotalMultiplier(), 0.25f);
    EXPECT_EQ(totals, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.25f}));
}

TEST(MovementAccelerationTest, RampsTakeTheirShareOfTheTuningTimes) {
    MovementData data;  // acceleration 0.3 s, deceleration 0.5 s
    struct Case {
        const char* Name;
        float StopAt;        // value the ramp is stopped at before the measured ramp (< 0: from rest)
        bool Accelerate;     // the measured ramp goes up (else down)
        float SecondsToEnd;  // when the measured ramp reaches its target
    };
    // An upward ramp needs time only for the part still missing: from 0.4 that is 0.6 * 0.3 = 0.18
    // s. A downward one takes the full 0.5 s even from half speed.
    const std::vector<Case> cases = {
        {"FromRest", -1.0f, true, 0.3f},
        {"RePressedDuringAStopAtPointFour", 0.4f, true, 0.18f},
        {"StopFromFullSpeed", 1.0f, false, 0.5f},
        {"StopFromHalfSpeedTakesTheWholeTime", 0.5f, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MovementAcceleration ramp(&data, nullptr);
        if (c.StopAt >= 0.0f) {
            ASSERT_TRUE(ramp.TryStartAcceleration());
            if (c.Accelerate) {
                // Up to full speed, then down to the wanted value over the 0.5 s stop.
                ramp.UpdateAcceleration(0.3f);
                ASSERT_TRUE(ramp.TryStartDeceleration(false));
                // For 0.4 this runs 0.6 * 0.5 = 0.3 s of the stop, taking the ramp from 1 down to
                // 0.4.
                ramp.UpdateAcceleration((1.0f - c.StopAt) * 0.5f);
            } else {
                ramp.UpdateAcceleration(c.StopAt * 0.3f);
            }
            ASSERT_NEAR(ramp.SpeedMultiplier(), c.StopAt, 1e-5f);
        }
        ASSERT_TRUE(c.Accelerate ? ramp.TryStartAcceleration() : ramp.TryStartDeceleration(false));
        // A second start in the same direction is refused while that ramp runs, and the timing
        // checked below is not restarted by it.
        EXPECT_FALSE(c.Accelerate ? ramp.TryStartAcceleration() : ramp.TryStartDeceleration(false));
        // Stopping 5 ms short and then adding the 5 ms pins the end time from both sides.
        ramp.UpdateAcceleration(c.SecondsToEnd - 0.005f);
        EXPECT_NE(ramp.SpeedMultiplier(), c.Accelerate ? 1.0f : 0.0f);
        ramp.UpdateAcceleration(0.005f);
        EXPECT_FLOAT_EQ(ramp.SpeedMultiplier(), c.Accelerate ? 1.0f : 0.0f);
    }
}

TEST(CharacterDirectionMovementTest, SpeedFollowsStickFacingAndMultipliers) {
    struct Case {
        const char* Name;
        glm::vec3 Stick;  // the body faces +z and is held from turning
        float Multiplier;
        float Expected;  // units per second at full ramp
    };
    const std::vector<Case> cases = {
        {"HalfStickForward", {0, 0, 0.5f}, 1.0f, 0.575f * 6.0f},
        {"FullStickBackward", {0, 0, -1}, 1.0f, 4.0f},
        {"FullStickSideways", {1, 0, 0}, 1.0f, 5.0f},
        {"HalvedByAMultiplier", {0, 0, 1}, 0.5f, 3.0f},
        {"BelowTheThresholdStandsStill", {0.05f, 0, 0}, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MoverScene scene;
        const glm::vec3 start = scene.Mover->Position();
        int holder = 0;
        // A factor of 0 keeps the body facing +z; if it turned into the stick, the backward and
        // sideways cases would measure the forward speed of 6.
        scene.Mover->RotationSpeedMultiplier().AddMultiplier(&holder, 0.0f);
        scene.Mover->MovementSpeedMultiplier().AddMultiplier(&holder, c.Multiplier);
        scene.Mover->Stick = c.Stick;
        scene.Frames(40);
        EXPECT_NEAR(scene.GroundSpeed(), c.Expected, 0.02f);
        if (c.Expected == 0.0f) {
            EXPECT_NEAR(glm::length(scene.Mover->Position() - start), 0.0f, 1e-4f);
        }
        EXPECT_NEAR(glm::dot(scene.Body->Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
    }
}

TEST(CharacterDirectionMovementTest, ATapStillCoversTheShortestMove) {
    MoverScene scene;
    const glm::vec3 start = scene.Mover->Position();
    scene.Mover->Stick = {1, 0, 0};
    while (std::fabs(scene.Mover->Position().x - start.x) < 0.2f) scene.Frames(1);
    scene.Mover->Stick = glm::vec3(0.0f);
    scene.Frames(1);
    // One frame after release the ramp is still above zero: the distance covered is well short of
    // the 0.6 checked below, so the mover carries on before it stops.
    EXPECT_GT(scene.Mover->AccelerationMultiplier(), 0.0f);
    scene.Frames(90);
    const float travelled = scene.Mover->Position().x - start.x;
    EXPECT_GE(travelled, 0.6f - 0.05f);
    EXPECT_EQ(scene.GroundSpeed(), 0.0f);
    EXPECT_EQ(scene.Mover->AccelerationMultiplier(), 0.0f);
}

TEST(CharacterDirectionMovementTest, PushingIntoAWallStandsStill) {
    MoverScene scene;
    MoverScene::Block({3, 2, 0}, {1, 4, 10});  // face at x = 2.5
    scene.Mover->Stick = {1, 0, 0};
    scene.Frames(120);
    const glm::vec3 blocked = scene.Mover->Position();
    // The centre stops about one radius of 0.4 before the face, near x = 2.1, with 0.05 allowed
    // for contact.
    EXPECT_LT(blocked.x, 2.5f - 0.4f + 0.05f);
    scene.Frames(10);
    EXPECT_LT(glm::length(scene.Mover->Position() - blocked), 1e-4f);
    // The speed reflects movement achieved, so it is zero although the stick is still pushed.
    EXPECT_EQ(scene.GroundSpeed(), 0.0f);
}

TEST(CharacterDirectionMovementTest, TurnsTowardTheTravelOrTheLookAtTarget) {
    MoverScene scene;
    eng::GameObject* target = eng::GameObject::Create("target");
    target->GetTransform().SetPosition({-20, 0, 0});
    scene.Mover->Stick = {0, 0, 1};
    scene.Frames(30);
    // Full speed: the body faces its way within a frame.
    EXPECT_GT(glm::dot(scene.Body->Forward(), glm::vec3(0, 0, 1)), 0.999f);
    // The stick still points along +z, so facing the target from here shows that it takes priority
    // over the direction of travel.
    scene.Mover->SetLookAtTarget(&target->GetTransform());
    scene.Frames(30);
    const glm::vec3 toTarget =
        glm::normalize(glm::vec3(-20, 0, 0) - scene.Mover->Position() * glm::vec3(1, 0, 1));
    EXPECT_GT(glm::dot(scene.Body->Forward(), toTarget), 0.999f);
    scene.Mover->RemoveLookToTarget();
    scene.Frames(30);
    EXPECT_GT(glm::dot(scene.Body->Forward(), glm::vec3(0, 0, 1)), 0.999f);
}

TEST(CharacterDirectionMovementTest, LogicOffIgnoresInputAndSnapsOnce) {
    std::vector<std::string> events;  // outlives the scene, whose teardown switches the mover off
    MoverScene scene;
    scene.Mover->LogicBecameDisabled().Add([&events](eng::Object*) { events.push_back("off"); });
    scene.Mover->Stick = {1, 0, 0};
    scene.Frames(30);
    scene.Mover->DisableLogic();
    EXPECT_FALSE(events.empty());
    EXPECT_EQ(scene.Mover->LastFrameSpeed(), 0.0f);
    const glm::vec3 held = scene.Mover->Position();
    // With the logic off this call must change nothing: the direction stays the (1, 0, 0) of the
    // earlier stick.
    scene.Mover->SetMoveDirection({0, 0, -1});
    EXPECT_EQ(scene.Mover->MoveDirection(), glm::vec3(1, 0, 0));
    scene.Frames(20);
    EXPECT_NEAR(glm::length(scene.Mover->Position() - held), 0.0f, 0.11f);  // at most the ground snap
    scene.Mover->EnableLogic();
    scene.Frames(20);
    EXPECT_GT(scene.Mover->Position().x, held.x + 0.5f);
}

TEST(CharacterDirectionMovementTest, TeleportKeepsItOnTheGroundFacingFlat) {
    MoverScene scene;
    // The look direction (1, 3, 0) points mostly upward; with its height removed it is +x, which
    // the facing check expects. Left as it is, the dot product would be about 0.32.
    scene.Mover->TeleportTo({5, 0.05f, 5}, {1, 3, 0});
    EXPECT_NEAR(scene.Mover->Position().x, 5.0f, 1e-4f);
    EXPECT_LT(scene.Mover->Position().y, 0.05f);
    EXPECT_GT(glm::dot(scene.Body->Forward(), glm::vec3(1, 0, 0)), 0.9999f);
    // The jump of about 7 units must not show up as movement, or the speed derived from it would
    // spike.
    EXPECT_EQ(scene.Mover->PositionDelta(), glm::vec3(0.0f));
}

}  // namespace
