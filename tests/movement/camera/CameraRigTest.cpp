/*
 * Tests the camera rig from its smallest part up to the finished view: the field-of-view updater
 * on its own, the in-view check, the controller with its two virtual cameras, then the brain that
 * moves the main camera. Time is passed by hand through UpdateFovChange and Step, or by whole
 * application frames where the brain takes part. The controller and brain tests share RigScene,
 * which wires the parts and then calls Initialize, so a test can begin by choosing what to follow.
 * Sprint events are raised straight on the fake characters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../FakeMovement.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "movement/camera/CameraController.h"

namespace {

void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(FieldOfViewUpdaterTest, ChangesAlongTheCurveAndAnnouncesOnlyNewValues) {
    GlobalFieldOfViewData data;
    data._defaultFOV = LocalFOVData(60, 0.2f, eng::AnimationCurve::Linear(0, 0, 1, 1));
    data._sprintFOV = LocalFOVData(75, 0.2f, eng::AnimationCurve::Linear(0, 0, 1, 1));
    FieldOfViewUpdater updater(&data);
    std::vector<float> announced;
    // Subscribed before the first value is set, because SetFovImmediate itself announces 60 and
    // that is the first entry.
    updater.FovChanged += eng::Delegate<float>([&](float fov) { announced.push_back(fov); });
    updater.SetFovImmediate(data.DefaultFOV());
    updater.UpdateFovChange(0.1f);  // complete already: the same value, nothing announced
    updater.AnimateToFov(data.SprintFOV());
    EXPECT_EQ(announced.size(), 1u);  // nothing until the next update
    // Half of the 0.2 s gives 60 + (75 - 60) * 0.5 = 67.5, and the second call completes the
    // change at 75.
    updater.UpdateFovChange(0.1f);
    updater.UpdateFovChange(0.1f);
    updater.UpdateFovChange(0.1f);  // held at the target
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_FLOAT_EQ(announced[0], 60.0f);
    EXPECT_FLOAT_EQ(announced[1], 67.5f);
    EXPECT_FLOAT_EQ(announced[2], 75.0f);
}

TEST(FieldOfViewUpdaterTest, ZeroTimeAndOvershootingCurvesEndOnTheTarget) {
    struct Case {
        float ChangeTime;
        eng::AnimationCurve Curve;
    };
    // With a change time of 0 there is nothing to divide the elapsed time by, so the updater must
    // land on the target at once. The second curve ends at 1.5: taken as it is, it would give 60 +
    // (40 - 60) * 1.5 = 30, yet the value held after the change must be 40.
    const std::vector<Case> cases = {{0.0f, eng::AnimationCurve::Linear(0, 0, 1, 1)},
                                     {0.2f, eng::AnimationCurve::Linear(0, 0, 1, 1.5f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ChangeTime);
        GlobalFieldOfViewData data;
        FieldOfViewUpdater updater(&data);
        updater.SetFovImmediate(LocalFOVData(60, 0.2f, eng::AnimationCurve::Linear(0, 0, 1, 1)));
        updater.AnimateToFov(LocalFOVData(40, c.ChangeTime, c.Curve));
        updater.UpdateFovChange(0.5f);
        EXPECT_FLOAT_EQ(updater.CurrentFov(), 40.0f);
    }
}

TEST(DefaultMainCameraProviderTest, ViewTestIncludesTheEdgesAndNeedsThePointInFront) {
    struct Case {
        glm::vec3 Viewport;
        bool InView;
    };
    // Viewport coordinates run from 0 to 1 across the picture in x and y, and z is the distance in
    // front of the camera. Both ends of the range count as inside, while z must be greater than 0.
    const std::vector<Case> cases = {
        {{0.5f, 0.5f, 10}, true},
        {{1, 0.5f, 10}, true},
        {{0, 0, 10}, true},
        {{1.0001f, 0.5f, 10}, false},
        {{0.5f, -0.01f, 10}, false},
        {{0.5f, 0.5f, -10}, false},  // behind the camera, though its projection lies in the square
        {{0.5f, 0.5f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Viewport.x << "," << c.Viewport.y << "," << c.Viewport.z);
        EXPECT_EQ(DefaultMainCameraProvider::InView(c.Viewport), c.InView);
    }
}

TEST(DefaultMainCameraProviderTest, PointsBehindARealCameraAreNotInView) {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::GameObject* object = eng::GameObject::Create("camera");
    object->AddComponent<eng::Camera>();
    auto* provider = object->AddComponent<DefaultMainCameraProvider>();
    provider->Initialize();
    EXPECT_TRUE(provider->PointInCameraView({0, 0, 10}));
    EXPECT_FALSE(provider->PointInCameraView({0, 0, -10}));
    EXPECT_FALSE(provider->PointInCameraView({100, 0, 10}));
    // The projection alone cannot reject this point: it still lands in the middle of the picture,
    // at x = 0.5. The sign of the depth is what tells it from the point at +10.
    EXPECT_NEAR(object->GetComponent<eng::Camera>()->WorldToViewportPoint({0, 0, -10}).x, 0.5f, 1e-5f);
}

// Members are initialised in the order they are declared, so App has to come first, and Rig before
// the controller and the children that are built from it.
struct RigScene {
    eng::Application App{eng::Application::HeadlessOptions()};
    GlobalFieldOfViewData Data;
    eng::GameObject* Camera = eng::GameObject::Create("main camera");
    eng::GameObject* Rig = eng::GameObject::Create("rig");
    CameraController* Controller = Rig->AddComponent<CameraController>();
    CameraGhostTarget* Ghost =
        eng::GameObject::Create("ghost", &Rig->GetTransform())->AddComponent<CameraGhostTarget>();
    eng::VirtualCamera* Follow =
        eng::GameObject::Create("follow", &Rig->GetTransform())->AddComponent<eng::VirtualCamera>();
    eng::VirtualCamera* Show =
        eng::GameObject::Create("show", &Rig->GetTransform())->AddComponent<eng::VirtualCamera>();
    FakeMovement* First = eng::GameObject::Create("first")->AddComponent<FakeMovement>();
    FakeMovement* Second = eng::GameObject::Create("second")->AddComponent<FakeMovement>();

    RigScene() {
        Camera->AddComponent<eng::Camera>();
        Camera->AddComponent<eng::CameraBrain>();
        Data._defaultFOV = LocalFOVData(60, 0.2f, eng::AnimationCurve::Linear(0, 0, 1, 1));
        Data._sprintFOV = LocalFOVData(75, 0.2f, eng::AnimationCurve::Linear(0, 0, 1, 1));
        // Everything the controller refers to is assigned before Initialize, which applies the
        // default view and takes the ghost and the cameras out of the rig.
        Controller->_fovData = &Data;
        Controller->_mainCameraProvider = Camera->AddComponent<DefaultMainCameraProvider>();
        Controller->_cameraGhostTarget = Ghost;
        Controller->_followCharacterCamera = Follow;
        Controller->_showTargetCamera = Show;
        // Away from the origin, so that a test can see Initialize bring the rig back to zero.
        Rig->GetTransform().SetPosition({3, 3, 3});
        Controller->Initialize();
        First->GetTransform().SetPosition({2, 0, 1});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) App.RunFrame();
    }
};

TEST(CameraControllerTest, InitialiseSetsTheDefaultViewAndDetachesTheParts) {
    RigScene scene;
    EXPECT_FLOAT_EQ(scene.Follow->FieldOfView, 60.0f);
    EXPECT_FLOAT_EQ(scene.Show->FieldOfView, 60.0f);
    // Built as children of the rig, these must end without a parent, otherwise a later move of the
    // rig would carry them along.
    EXPECT_EQ(scene.Ghost->GetTransform().GetParent(), nullptr);
    EXPECT_EQ(scene.Follow->GetTransform().GetParent(), nullptr);
    ExpectVecNear(scene.Rig->GetTransform().GetPosition(), {0, 0, 0});
}

TEST(CameraControllerTest, AimPointLeadsAlongTheMoveDirection) {
    struct Case {
        glm::vec3 Direction;
        glm::vec3 Aim;  // from the character at (2, 0, 1)
    };
    // The aim is the character's position plus (0, 1, 0) plus up to 5 units along the move
    // direction. A direction of length 3 gives the same aim as one of length 1, so the lead does
    // not grow past 5.
    const std::vector<Case> cases = {{{0, 0, 0}, {2, 1, 1}}, {{1, 0, 0}, {7, 1, 1}}, {{3, 0, 0}, {7, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Direction.x);
        RigScene scene;
        scene.Controller->FollowCharacterTarget(scene.First, true);
        ExpectVecNear(scene.Ghost->Position(), {2, 1, 1});  // jumped: at the character plus the offset
        scene.First->Direction = c.Direction;
        scene.Controller->Step(1.0f);  // 2.5 units toward the aim in one second
        // For the direction (1, 0, 0) the aim is 5 units off: the first second reaches (4.5, 1,
        // 1), the next one (7, 1, 1). With no direction the two points are the same and nothing
        // moves.
        const glm::vec3 expected = glm::vec3(2, 1, 1) + (c.Aim - glm::vec3(2, 1, 1)) * 0.5f;
        ExpectVecNear(scene.Ghost->CurrentTargetPosition(), expected);
        scene.Controller->Step(1.0f);
        ExpectVecNear(scene.Ghost->CurrentTargetPosition(), c.Aim);
    }
}

TEST(CameraControllerTest, SprintWidensTheFollowViewOnly) {
    RigScene scene;
    scene.Controller->FollowCharacterTarget(scene.First, true);
    // Lets any change begun by the follow call run out, so the sprint starts from a settled 60.
    scene.Controller->Step(0.5f);
    scene.First->SprintingStarted.Invoke(scene.First);
    scene.Controller->Step(0.2f);
    EXPECT_FLOAT_EQ(scene.Follow->FieldOfView, 75.0f);
    scene.First->SprintingEnded.Invoke(scene.First);
    scene.Controller->Step(0.1f);
    EXPECT_FLOAT_EQ(scene.Follow->FieldOfView, 67.5f);
    scene.Controller->Step(0.1f);

    // The first character goes on raising its events after the controller has turned to a plain
    // transform, so neither of them may touch the view.
    scene.Controller->FollowTransformTarget(&scene.Second->GetTransform());
    scene.First->SprintingStarted.Invoke(scene.First);
    scene.Controller->Step(0.5f);
    EXPECT_FLOAT_EQ(scene.Show->FieldOfView, 60.0f);  // the show-target camera ignores the sprint
    scene.First->SprintingEnded.Invoke(scene.First);
    scene.Controller->Step(0.5f);
    EXPECT_FLOAT_EQ(scene.Show->FieldOfView, 60.0f);
}

TEST(CameraControllerTest, FollowingASecondCharacterDropsTheFirstsSprint) {
    RigScene scene;
    scene.Controller->FollowCharacterTarget(scene.First, false);
    scene.Controller->FollowCharacterTarget(scene.Second, false);
    // The old subscription is gone and exactly one is held on the new character. Without the
    // removal, the first character's sprint would widen a view that shows the second.
    EXPECT_EQ(scene.First->SprintingStarted.Count(), 0u);
    EXPECT_EQ(scene.Second->SprintingStarted.Count(), 1u);
    scene.First->SprintingStarted.Invoke(scene.First);
    scene.Controller->Step(0.5f);
    EXPECT_FLOAT_EQ(scene.Follow->FieldOfView, 60.0f);
    scene.Second->SprintingStarted.Invoke(scene.Second);
    scene.Controller->Step(0.5f);
    EXPECT_FLOAT_EQ(scene.Follow->FieldOfView, 75.0f);
}

TEST(CameraBrainTest, BlendsToANewlyLiveCameraAndCutsOnAReset) {
    RigScene scene;
    // Without damping the virtual cameras stand at their final pose at once, so the main camera
    // can be compared with them after a few frames.
    scene.Follow->Damping = 0.0f;
    scene.Show->Damping = 0.0f;
    scene.Controller->FollowCharacterTarget(scene.First, true);
    scene.Frames(2);
    auto* brain = scene.Camera->GetComponent<eng::CameraBrain>();
    EXPECT_EQ(brain->ActiveCamera(), scene.Follow);
    EXPECT_FALSE(brain->IsBlending());
    const glm::vec3 followPose = scene.Follow->GetTransform().GetPosition();
    ExpectVecNear(scene.Camera->GetTransform().GetPosition(), followPose, 1e-3f);
    EXPECT_FLOAT_EQ(scene.Camera->GetComponent<eng::Camera>()->FieldOfView, 60.0f);

    scene.Second->GetTransform().SetPosition({20, 0, 20});
    scene.Controller->FollowTransformTarget(&scene.Second->GetTransform());
    scene.Frames(1);
    // ActiveCamera names the incoming camera as soon as the blend starts, so IsBlending is what
    // shows that the main camera is still on its way.
    EXPECT_EQ(brain->ActiveCamera(), scene.Show);
    EXPECT_TRUE(brain->IsBlending());
    scene.Frames(60);  // the blend of 1 s is over
    EXPECT_FALSE(brain->IsBlending());
    ExpectVecNear(scene.Camera->GetTransform().GetPosition(), scene.Show->GetTransform().GetPosition(),
                  1e-3f);

    scene.Controller->FollowCharacterTarget(scene.First, false);
    scene.Frames(1);
    scene.Controller->ResetPosition();  // the live camera stays live: no new blend
    scene.Frames(1);
    EXPECT_EQ(brain->ActiveCamera(), scene.Follow);
}

}  // namespace
