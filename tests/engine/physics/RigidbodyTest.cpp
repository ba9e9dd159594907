/*
 * Runs rigid bodies frame by frame and compares their motion with values worked out by hand. Each
 * frame is exactly one physics step of 0.02 s, so frame counts convert directly into time and
 * speeds can be predicted. The tests cover free fall, contact, forces and torques, bodies added or
 * removed while running, transforms written by code, kinematic bodies, convex meshes and time
 * scaling. Results are read from the transform after a frame, or from the body's velocities.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace eng {
namespace {

class RigidbodyTest : public ::testing::Test {
protected:
    // The collider comes first and the body is added to the same object. Radius 0.5 and mass are
    // left at their defaults unless a test changes them.
    Rigidbody* Ball(const glm::vec3& at) {
        auto* ball = test::MakeCollider<SphereCollider>("ball", at);
        return ball->GetGameObject().AddComponent<Rigidbody>();
    }
    // The top of the ground is at y = 0, so a resting shape's centre height equals its half
    // height.
    void Ground() { test::MakeCollider<BoxCollider>("ground", {0, -0.5f, 0})->SetSize({20, 1, 20}); }
    Application app{test::OneStepFrames()};
};

TEST_F(RigidbodyTest, FallsUnderGravityAndItsTransformFollows) {
    Rigidbody* body = Ball({0, 10, 0});
    app.RunFrames(50);  // one second in 0.02 s steps
    // Stepwise integration: each step adds g*dt to the speed, then moves by it.
    const float expected = 10.0f - 9.81f * 0.02f * 0.02f * (50 * 51 / 2);
    // The sum 1 + 2 + ... + 50 is 1275, which gives a fall of about 5.003 and a height of 4.997.
    // The exact formula for continuous motion would give 5.095, well outside the tolerance, so
    // this also fixes the order of the integration.
    EXPECT_NEAR(body->GetTransform().GetPosition().y, expected, 1e-3f);
    // After one second the speed equals g with nothing lost, so a default drag on linear motion
    // would break this check.
    EXPECT_NEAR(body->GetVelocity().y, -9.81f, 1e-3f);
}

TEST_F(RigidbodyTest, ComesToRestOnTheGround) {
    Ground();
    Rigidbody* body = Ball({0, 3, 0});
    // Four seconds; the fall of 2.5 takes about 0.7, which leaves the rest for settling.
    app.RunFrames(200);
    EXPECT_NEAR(body->GetTransform().GetPosition().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(body->GetVelocity()), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndTimeAsNamed) {
    struct Case {
        // Expected speeds in order: 0.04, 0.08, 2 and 4. Only Force and Impulse divide by the
        // mass, and only Force and Acceleration multiply by the step time.
        ForceMode Mode;
        float SpeedAfterOneStep;
    };
    // 4 units along x on a 2 kg body over one 0.02 s step.
    const Case cases[] = {{ForceMode::Force, 4.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 4.0f * 0.02f},
                          {ForceMode::Impulse, 4.0f / 2},
                          {ForceMode::VelocityChange, 4.0f}};
    for (const Case& c : cases) {
        Rigidbody* body = Ball({0, 0, 0});
        // Without gravity nothing but the added force changes the speed.
        body->SetUseGravity(false);
        body->SetMass(2);
        body->AddForce({4, 0, 0}, c.Mode);
        app.RunFrame();
        EXPECT_NEAR(body->GetVelocity().x, c.SpeedAfterOneStep, 1e-4f) << static_cast<int>(c.Mode);
        app.RunFrame();  // a force lasts one step only
        EXPECT_NEAR(body->GetVelocity().x, c.SpeedAfterOneStep, 1e-4f) << static_cast<int>(c.Mode);
        Destroy(&body->GetGameObject());
        // A frame runs after Destroy and before the next ball is placed at the same point, so that
        // the two do not meet.
        app.RunFrame();
    }
}

TEST_F(RigidbodyTest, TorqueSpinsTheBodyAndTheTransformTurns) {
    auto* box = test::MakeCollider<BoxCollider>("plate", {0, 0, 0});
    auto* body = box->GetGameObject().AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Angular drag would slow the spin and spoil the angle expected after five steps.
    body->SetAngularDrag(0);
    // A 1 kg unit cube: inertia 1/6 about each axis, so a 2 N m s impulse spins it at 12 rad/s.
    body->AddTorque({0, 2, 0}, ForceMode::Impulse);
    // Read before any frame has run: an impulse changes the angular velocity at once.
    EXPECT_NEAR(body->GetAngularVelocity().y, 12.0f, 1e-3f);
    app.RunFrames(5);
    const float turned = glm::angle(box->GetTransform().GetRotation());
    // Five steps are 0.1 s, so 12 rad/s turns the body by 1.2 rad.
    EXPECT_NEAR(turned, 12.0f * 0.1f, 1e-2f);
    // VelocityChange ignores the inertia, so -12 cancels the spin exactly, where the impulse of 2
    // was needed to start it.
    body->AddTorque({0, -12, 0}, ForceMode::VelocityChange);
    app.RunFrame();
    EXPECT_NEAR(body->GetAngularVelocity().y, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, AddedAtRunTimeToAStillPieceItFliesOff) {
    Ground();
    auto* piece = test::MakeCollider<BoxCollider>("armour", {0, 0.25f, 0});
    piece->SetSize({0.5f, 0.5f, 0.5f});
    app.RunFrames(3);
    EXPECT_EQ(piece->GetAttachedRigidbody(), nullptr);
    auto* body = piece->GetGameObject().AddComponent<Rigidbody>();
    // The collider knows its body straight after AddComponent, with no frame in between.
    EXPECT_EQ(piece->GetAttachedRigidbody(), body);
    body->SetMass(0.5f);
    // An impulse of (1, 3, 0) on 0.5 kg gives a velocity of (2, 6, 0). It acts 0.25 above the
    // centre, so its sideways part also sets the piece spinning.
    body->AddForceAtPosition({1, 3, 0}, piece->GetTransform().GetPosition() + glm::vec3(0, 0.25f, 0),
                             ForceMode::Impulse);
    app.RunFrames(10);
    const glm::vec3 p = piece->GetTransform().GetPosition();
    // In 0.2 s the piece rises from 0.25 to about 1.23 and moves about 0.4 along x; the limits
    // leave room for drag and ground contact.
    EXPECT_GT(p.y, 0.8f);
    EXPECT_GT(p.x, 0.3f);
    EXPECT_GT(glm::length(body->GetAngularVelocity()), 1.0f);  // pushed off its centre, it tumbles
    // Removed again, the piece stays where it flew and follows its transform once more.
    Destroy(body);
    app.RunFrame();
    // Read after the frame that follows Destroy, so that any last motion of the body is already
    // included.
    const glm::vec3 kept = piece->GetTransform().GetPosition();
    app.RunFrames(5);
    // Compared exactly: with gravity still acting, five frames would change the height.
    EXPECT_EQ(piece->GetTransform().GetPosition(), kept);
}

TEST_F(RigidbodyTest, MovedByCodeTheBodyJumpsAndKeepsItsSpeed) {
    Rigidbody* body = Ball({0, 0, 0});
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    app.RunFrames(5);
    body->GetTransform().SetPosition({10, 5, 0});
    app.RunFrame();
    // The jump to x = 10 is followed by one step at 1 m/s, 0.02 further; the speed is neither
    // reset nor raised by the jump.
    EXPECT_NEAR(body->GetTransform().GetPosition().x, 10.02f, 1e-4f);
    EXPECT_NEAR(body->GetTransform().GetPosition().y, 5.0f, 1e-4f);
    EXPECT_NEAR(body->GetVelocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformAndCarryOthers) {
    Rigidbody* lift =
        test::MakeCollider<BoxCollider>("lift", {0, 0, 0})->GetGameObject().AddComponent<Rigidbody>();
    lift->SetIsKinematic(true);
    lift->GetComponent<BoxCollider>()->SetSize({4, 1, 4});
    // The lift's top is at 0.5, so a ball of radius 0.5 starts in contact with it, without a drop.
    Rigidbody* rider = Ball({0, 1.0f, 0});
    app.RunFrames(20);
    EXPECT_NEAR(lift->GetTransform().GetPosition().y, 0.0f, 1e-6f);  // no gravity for kinematic bodies
    // Raises the lift by 0.02 each frame, which is 1 m/s, and ends 1 m higher.
    for (int i = 1; i <= 50; ++i) {
        lift->GetTransform().SetPosition({0, 0.02f * static_cast<float>(i), 0});
        app.RunFrame();
    }
    EXPECT_NEAR(rider->GetTransform().GetPosition().y, 1.0f + 1.0f, 0.1f);
}

TEST_F(RigidbodyTest, AConvexMeshFromAPrimitiveFallsAndLandsOnItsHull) {
    Ground();
    GameObject* rock = GameObject::Create("rock");
    rock->GetTransform().SetPosition({0, 2, 0});
    auto* hull = rock->AddComponent<MeshCollider>();
    hull->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Box));
    hull->SetConvex(true);
    Rigidbody* body = rock->AddComponent<Rigidbody>();
    // Attached although the mesh collider was added and made convex before the body existed.
    EXPECT_EQ(hull->GetAttachedRigidbody(), body);
    app.RunFrames(150);
    EXPECT_NEAR(rock->GetTransform().GetPosition().y, 0.5f, 0.05f);  // the unit box rests on a face
    // A non-convex mesh cannot move by itself: the body keeps it where its transform puts it.
    hull->SetConvex(false);
    rock->GetTransform().SetPosition({0, 3, 0});
    app.RunFrames(10);
    // Ten steps of free fall would lower it by about 0.2, so an unchanged 3.0 shows that gravity
    // no longer moves it.
    EXPECT_FLOAT_EQ(rock->GetTransform().GetPosition().y, 3.0f);
}

TEST_F(RigidbodyTest, NoStepsRunWhileScaledTimeStands) {
    Rigidbody* body = Ball({0, 10, 0});
    Time::SetTimeScale(0);
    app.RunFrames(10);
    // Compared exactly, since not even one step may have run.
    EXPECT_EQ(body->GetTransform().GetPosition().y, 10.0f);
    Time::SetTimeScale(0.5f);
    app.RunFrames(2);  // two frames of 0.01 s scaled: one step
    // One step of gravity gives about -0.196 m/s; two steps would give twice that.
    EXPECT_NEAR(body->GetVelocity().y, -9.81f * 0.02f, 1e-4f);
    // The scale is set through a static call and not on the fixture's app, so the test puts it
    // back itself.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace eng
