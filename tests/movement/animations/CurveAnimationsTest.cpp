/*
 * Tests time-driven animation by passing the time steps in by hand, so the poses can be predicted
 * exactly. The first part covers the plain timer with its delay and curve; the second drives a
 * state that moves and turns a real transform; the last places local data under a parent. A state
 * must be entered before it is updated, and linear curves make the progress equal to the passed
 * fraction.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "movement/animations/GenericAnimationT.h"
#include "movement/animations/LocalTransformData.h"
#include "movement/animations/TransformLocalMoveState.h"

namespace {

// Compares each axis on its own. Checks on Euler angles pass a looser tolerance of 0.01 degrees.
void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(GenericAnimationTTest, TheStepInWhichTheDelayEndsCountsWhole) {
    GenericAnimationT animation(0.5f, 1.0f, eng::AnimationCurve::Linear(0, 0, 1, 1));
    animation.StartAnimation();
    // After 0.2 and 0.4 the 0.5 s delay is still running. The third step takes it to 0.6, and that
    // step's full 0.2 goes to the animation, not just the 0.1 left over.
    for (int i = 0; i < 3; ++i) animation.UpdateAnimation(0.2f);
    EXPECT_NEAR(animation.PassedTRaw(), 0.2f, 1e-6f);  // not 0.1
    EXPECT_FALSE(animation.IsCompleted());
}

TEST(GenericAnimationTTest, CompletedOnlyOncePassedTimeExceedsItsTime) {
    struct Case {
        float Passed;
        bool Completed;
        float Clamped;
    };
    // Reaching exactly 1.0 is not yet completed; the time has to go past it. At 1.25 the raw time
    // is over the end, but the clamped value stays at 1.
    const std::vector<Case> cases = {{0.5f, false, 0.5f}, {1.0f, false, 1.0f}, {1.25f, true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Passed);
        GenericAnimationT animation(0.0f, 1.0f, eng::AnimationCurve::Linear(0, 0, 1, 1));
        animation.StartAnimation();
        animation.UpdateAnimation(c.Passed);
        EXPECT_EQ(animation.IsCompleted(), c.Completed);
        EXPECT_FLOAT_EQ(animation.PassedTRawClamped(), c.Clamped);
        EXPECT_FLOAT_EQ(animation.PassedTCurved(), c.Clamped);
    }
}

// Members are built in declaration order, so the application exists before the object is created
// and before the state is bound to its transform.
struct MoveStateScene {
    eng::Application App{eng::Application::HeadlessOptions()};
    eng::GameObject* Object = eng::GameObject::Create("animated");
    TransformLocalMoveState State;
    int Ended = 0;

    MoveStateScene() {
        State.SetTransformTarget(&Object->GetTransform());
        // Equal ends of the range fix the duration at 1 s, so a time step is also the progress.
        State.SetAnimationTimeRange({1.0f, 1.0f});
        State.SetUpdatePosition(true);
        State.SetPositionCurveXZ(eng::AnimationCurve::Linear(0, 0, 1, 1));
        State.SetPositionCurveY(eng::AnimationCurve::Linear(0, 0, 1, 1));
        State.SetTargetLocalPosition({2, 4, 6});
        State.SetUpdateRotation(true);
        State.SetUseEulerAngles(true);
        State.SetRotationCurve(eng::AnimationCurve::Linear(0, 0, 1, 1));
        State.SetTargetRotation({0, 90, 0});
        // Counts into the scene, not into the state, so a copy of the state that carries this
        // callback raises the same counter.
        State.SetStateEndedAction([this](TransformLocalMoveState&) { ++Ended; });
    }
};

TEST(TransformLocalMoveStateTest, IsCompletedBeforeItIsEntered) {
    TransformLocalMoveState state;
    EXPECT_TRUE(state.IsCompleted());
    EXPECT_FALSE(state.Initialized());
}

TEST(TransformLocalMoveStateTest, PoseAtStartMiddleAndEnd) {
    MoveStateScene scene;
    eng::Transform& target = scene.Object->GetTransform();
    // A position that is neither start nor target, so the zero read after entering shows that
    // StateEntered itself wrote the start pose.
    target.SetLocalPosition({9, 9, 9});
    scene.State.StateEntered();
    ExpectVecNear(target.GetLocalPosition(), {0, 0, 0});  // t = 0: the start pose
    EXPECT_NEAR(glm::dot(target.GetLocalRotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);

    scene.State.Update(0.5f);
    ExpectVecNear(target.GetLocalPosition(), {1, 2, 3});
    ExpectVecNear(target.GetLocalEulerAngles(), {0, 45, 0}, 1e-2f);
    EXPECT_EQ(scene.Ended, 0);

    // The sum is 1.2, past the end. The tight position tolerance checks that the target is neither
    // overshot nor just approached.
    scene.State.Update(0.7f);  // crosses 1: ends exactly at the target
    ExpectVecNear(target.GetLocalPosition(), {2, 4, 6}, 1e-6f);
    ExpectVecNear(target.GetLocalEulerAngles(), {0, 90, 0}, 1e-2f);
    EXPECT_TRUE(scene.State.IsCompleted());
    EXPECT_EQ(scene.Ended, 1);
}

TEST(TransformLocalMoveStateTest, QuaternionBlendReachesTheTargetRotation) {
    MoveStateScene scene;
    // Switches from blending Euler angles to blending quaternions; the end rotation must come out
    // the same.
    scene.State.SetUseEulerAngles(false);
    scene.State.SetStartRotation({0, 0, 0});
    scene.State.SetTargetRotation({0, 90, 0});
    scene.State.StateEntered();
    scene.State.Update(1.0f);
    ExpectVecNear(scene.Object->GetTransform().GetLocalEulerAngles(), {0, 90, 0}, 1e-2f);
}

TEST(TransformLocalMoveStateTest, DelayAndSceneObjectSwitches) {
    MoveStateScene scene;
    scene.State.SetDelay(0.3f);
    scene.State.SetActivateIfDisabled(true);
    scene.Object->SetActive(false);
    scene.State.StateEntered();
    scene.State.Update(0.2f);
    EXPECT_FALSE(scene.Object->ActiveSelf());  // still waiting
    ExpectVecNear(scene.Object->GetTransform().GetLocalPosition(), {0, 0, 0});
    // The waiting time is now 0.4, past the 0.3 delay, so the object is switched on in this step
    // and not on entry.
    scene.State.Update(0.2f);
    EXPECT_TRUE(scene.Object->ActiveSelf());

    // Set while the animation is running and still honoured, since Finish follows it.
    scene.State.SetDisableOnAnimationEnd(true);
    scene.State.Finish();
    EXPECT_FALSE(scene.Object->ActiveSelf());
}

TEST(TransformLocalMoveStateTest, CopyStartsFreshWithTheSameSettings) {
    MoveStateScene scene;
    scene.State.StateEntered();
    // Taken from a state that is already running, yet the copy reports itself as not initialized
    // and must be entered again.
    TransformLocalMoveState copy = scene.State.CreateCopy();
    EXPECT_TRUE(copy.IsCompleted());
    EXPECT_FALSE(copy.Initialized());
    copy.StateEntered();
    // A step of exactly the duration is enough to end this state, unlike GenericAnimationT, which
    // has to go past its time.
    copy.Update(1.0f);
    ExpectVecNear(scene.Object->GetTransform().GetLocalPosition(), {2, 4, 6});
    // The original was entered but never updated, so this one call came from the copy.
    EXPECT_EQ(scene.Ended, 1);  // the copy carries the ended callback
}

TEST(LocalTransformDataTest, PlacedUnderAParent) {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::Transform& parent = eng::GameObject::Create("parent")->GetTransform();
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    const LocalTransformData local({0, 0, 1}, glm::quat(1, 0, 0, 0), {1, 3, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), and
    // moved by the parent's (1, 0, 0) to (3, 0, 0).
    ExpectVecNear(local.ToWorldPosition(parent), {3, 0, 0});
    const LocalTransformData world = local.ToWorldData(parent);
    ExpectVecNear(world.Position, {3, 0, 0});
    // Scales multiply axis by axis: 2 * 1, 2 * 3, 2 * 1.
    ExpectVecNear(world.Scale, {2, 6, 2});
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(world.Rotation, parent.GetRotation())), 1.0f, 1e-5f);
    const LocalTransformData standard = LocalTransformData::Default();
    ExpectVecNear(standard.Scale, {1, 1, 1});
    ExpectVecNear(LocalTransformData({1, 2, 3}).Scale, {1, 1, 1});
}

}  // namespace
