/*
 * Tests the effects that follow a character's movement: bones that share a turn, the spine's pitch
 * on slopes, the lean when stopping, a follower that copies a local rotation, and smoke that
 * scales with speed. Time steps are passed in by hand, so no application frames are run.
 * StopAnimation switches state on the movement's start and stop events, and CalculateRotation
 * advances it within that state. The other tests set fields, call the calculation and compare the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../FakeMovement.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "movement/effects/BoneRotation.h"
#include "movement/effects/MovementSmoke.h"
#include "movement/effects/SpineRotation.h"
#include "movement/effects/StopAnimation.h"
#include "movement/effects/TransformMoveToLocalTarget.h"
#include "movement/mover/CharacterDirectionMovement.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

TEST(BoneRotationTest, AChainSharesTheRemainingTurn) {
    eng::Application app{eng::Application::HeadlessOptions()};
    std::vector<BoneRotation> chain(3);
    for (BoneRotation& bone : chain) {
        bone._minAngle = -20.0f;
        bone._maxAngle = 20.0f;
        bone._smoothTime = 0.05f;
    }
    // What the chain of the mover does each frame with a total angle difference held at -50.
    for (int frame = 0; frame < 600; ++frame) {
        float remaining = 50.0f;
        // Each bone is handed what those before it have left over. Once settled that is 50, 30 and
        // 10, and with a limit of 20 the bones hold 20, 20 and 10.
        for (BoneRotation& bone : chain) {
            bone.CalculateBoneRotation(remaining, DT);
            remaining -= bone.CurrentAngle();
        }
    }
    // 600 frames are 10 s against a smoothing time of 0.05 s, so the bones have long settled.
    const float expected[] = {20.0f, 20.0f, 10.0f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(chain[static_cast<std::size_t>(i)].CurrentAngle(), expected[i], 1e-3f) << i;
}

TEST(BoneRotationTest, TurnsAboutItsAxisInDegrees) {
    eng::Application app{eng::Application::HeadlessOptions()};
    BoneRotation bone;
    bone._smoothTime = 0.0f;  // the damped follow lands at once
    // The axis is not of unit length, and its length scales the turn: 60 * 0.5 = 30 degrees about
    // y.
    bone._resultRotationAxis = {0, 0.5f, 0};
    const glm::quat turn = bone.CalculateBoneRotation(60.0f, DT);
    EXPECT_NEAR(eng::Transform::QuatToEuler(turn).y, 30.0f, 1e-2f);
}

TEST(SpineRotationTest, PitchFollowsTheSlopeWithItsSign) {
    struct Case {
        glm::vec3 Delta;
        bool Grounded;
        float Expected;
    };
    // A rise of 0.5 over a distance of 1 is about 26.57 degrees; the factor turns radians into
    // degrees.
    const float slope = std::atan(0.5f) * 57.29578f;
    // Downhill on the ground pitches one way, while a fall with the same change of position
    // pitches the other. Where nothing moves in the ground plane the slope has no meaning, and the
    // angle must be 0 rather than 90.
    const std::vector<Case> cases = {
        {{1, -0.5f, 0}, true, -slope},  // down a slope on the ground
        {{1, -0.5f, 0}, false, slope},  // down through the air
        {{1, 0.5f, 0}, true, slope},    // up a slope
        {{0, 0, 1}, true, 0.0f},        // flat
        {{0, -1, 0}, true, 0.0f},       // straight down: no ground-plane direction
        {{0, 0, 0}, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Delta.x << "," << c.Delta.y << "," << c.Delta.z << " " << c.Grounded);
        EXPECT_NEAR(SpineRotation::PitchAngle(c.Delta, c.Grounded), c.Expected, 1e-3f);
    }
}

struct StopScene {
    eng::Application App{eng::Application::HeadlessOptions()};
    eng::GameObject* Hero = eng::GameObject::Create("hero");
    CharacterDirectionMovement* Movement = Hero->AddComponent<CharacterDirectionMovement>();
    StopAnimation Stop;
    MovementData Data;

    StopScene() {
        Data.SetCorrectMoveSpeed(6.0f, 4.0f);
        // The movement is given a pointer, so Data has to live as long as the scene does.
        Movement->SetMovementData(&Data);
        Stop._maxStopAnimationRotation = {20, 0, 0};
        Stop.Initialize(Movement);
    }
};

TEST(StopAnimationTest, LeanStrengthGrowsWithTheTimeMoved) {
    StopScene scene;
    struct Case {
        float MoveTime, Delta, ForwardSpeed, Stick, Acceleration, Strength;
    };
    // The strength is the time moved, clamped to 1, times delta over forward speed, times stick,
    // times acceleration. The third row gives 1 * 3 / 6 * 1 * 0.5 = 0.25.
    const std::vector<Case> cases = {
        {0.5f, 6, 6, 1, 1, 0.5f},  // half the time to full lean
        {2.0f, 6, 6, 1, 1, 1.0f},  // clamped at full
        {2.0f, 3, 6, 1, 0.5f, 0.25f},
        {2.0f, 6, 0, 1, 1, 0.0f},  // no forward speed configured: no lean, not NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.MoveTime);
        EXPECT_NEAR(scene.Stop.LeanStrength(c.MoveTime, c.Delta, c.ForwardSpeed, c.Stick, c.Acceleration),
                    c.Strength, 1e-6f);
    }
    // A stop right after the start: no time moved, a neutral target.
    scene.Movement->DecelerationStarted.Invoke(scene.Movement);
    EXPECT_EQ(scene.Stop.State(), StopAnimation::AnimationState::Stopping);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(scene.Stop.TargetRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
}

TEST(StopAnimationTest, SwitchesOnlyBetweenItsTwoStates) {
    StopScene scene;
    scene.Stop.CalculateRotation(0.4f);
    scene.Movement->AccelerationStarted.Invoke(scene.Movement);  // already idle: ignored
    EXPECT_FLOAT_EQ(scene.Stop.MoveTime(), 0.4f);
    scene.Movement->DecelerationStarted.Invoke(scene.Movement);
    scene.Stop.CalculateRotation(0.2f);
    scene.Movement->DecelerationStarted.Invoke(scene.Movement);  // still stopping: ignored
    // This value shows two things: the switch to Stopping restarted the count, which would
    // otherwise be 0.6, and the repeated event did not, which would have left 0.
    EXPECT_FLOAT_EQ(scene.Stop.MoveTime(), 0.2f);
    scene.Movement->AccelerationStarted.Invoke(scene.Movement);
    EXPECT_EQ(scene.Stop.State(), StopAnimation::AnimationState::Idle);
    EXPECT_FLOAT_EQ(scene.Stop.MoveTime(), 0.0f);
    // Unsubscribes from the movement, so the stop event raised next no longer reaches the
    // animation.
    scene.Stop.ClearEvents();
    scene.Movement->DecelerationStarted.Invoke(scene.Movement);
    EXPECT_EQ(scene.Stop.State(), StopAnimation::AnimationState::Idle);
}

TEST(StopAnimationTest, BlendsToItsTargetAlongTheCurve) {
    StopScene scene;
    const glm::quat target = eng::Transform::EulerToQuat({20, 0, 0});
    scene.Stop.SetAnimationData(StopAnimation::AnimationState::Stopping, 1.0f, target,
                                eng::AnimationCurve::Linear(0, 0, 1, 1));
    // Half of the 1 s along a straight curve gives 10 of the 20 degrees. The next call brings the
    // time to 1.1 s, where the rotation must hold at 20 and not run on to 22.
    scene.Stop.CalculateRotation(0.5f);
    EXPECT_NEAR(eng::Transform::QuatToEuler(scene.Stop.CurrentRotation()).x, 10.0f, 0.05f);
    scene.Stop.CalculateRotation(0.6f);
    EXPECT_NEAR(eng::Transform::QuatToEuler(scene.Stop.CurrentRotation()).x, 20.0f, 0.05f);
}

TEST(TransformMoveToLocalTargetTest, FollowsTheShorterWayAndSnapsNearZero) {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::Transform& parent = eng::GameObject::Create("parent")->GetTransform();
    eng::Transform& target = eng::GameObject::Create("target", &parent)->GetTransform();
    eng::GameObject* followerObject = eng::GameObject::Create("follower", &parent);
    auto* follower = followerObject->AddComponent<TransformMoveToLocalTarget>();
    follower->_targetToReach = &target;
    follower->_rotateSmoothTime = 0.1f;
    target.SetLocalEulerAngles({10, 0, 0});
    for (int i = 0; i < 120; ++i) follower->Step(DT);
    EXPECT_NEAR(follower->CurrentRotation(), 10.0f, 1e-2f);
    // 350 degrees is the same pose as -10, so the way there is 20 degrees down and not 340 up.
    target.SetLocalEulerAngles({350, 0, 0});
    follower->Step(DT);
    EXPECT_LT(follower->CurrentRotation(), 10.0f);  // toward -10, not up toward 350
    for (int i = 0; i < 120; ++i) follower->Step(DT);
    EXPECT_NEAR(follower->CurrentRotation(), -10.0f, 1e-2f);
    target.SetLocalEulerAngles({0.05f, 0, 0});
    for (int i = 0; i < 240; ++i) follower->Step(DT);
    EXPECT_LT(std::abs(follower->CurrentRotation()), TransformMoveToLocalTarget::NAN_TRESHOLD);
    // Compared exactly, because this near to zero the follower takes the identity itself instead
    // of the tiny angle.
    EXPECT_EQ(followerObject->GetTransform().GetLocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST(MovementSmokeTest, EmissionAndSizeFollowTheSpeed) {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::GameObject* object = eng::GameObject::Create("smoke");
    auto* particles = object->AddComponent<eng::ParticleSystem>();
    auto* smoke = object->AddComponent<MovementSmoke>();
    smoke->_particles = particles;
    struct Case {
        float T, Multiplier, Rate, SizeMin, SizeMax;
    };
    // The first value blends linearly between the ends given in the last two rows: at 0.5 the rate
    // is (0.1 + 0.5) / 2 = 0.3 and the sizes are 0.2 and 0.65. The multiplier doubles the rate but
    // leaves the sizes alone.
    const std::vector<Case> cases = {{0.5f, 1.0f, 0.3f, 0.2f, 0.65f},
                                     {0.5f, 2.0f, 0.6f, 0.2f, 0.65f},
                                     {0.0f, 1.0f, 0.1f, 0.1f, 0.3f},
                                     {1.0f, 1.0f, 0.5f, 0.3f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " x" << c.Multiplier);
        smoke->UpdateEmission(c.T, c.Multiplier);
        smoke->UpdateStartSize(c.T);
        EXPECT_NEAR(particles->RateOverDistance, c.Rate, 1e-6f);
        EXPECT_NEAR(particles->StartSize, c.SizeMin, 1e-6f);
        EXPECT_NEAR(particles->StartSizeMax, c.SizeMax, 1e-6f);
    }
}

}  // namespace
