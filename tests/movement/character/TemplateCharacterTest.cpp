/*
 * Tests what surrounds a character's movement: the slowdown in a crowd, the sprint, the mapping
 * from stick to ground, the installer's bindings and the switching of a character's parts.
 * CrowdScene and SprintScene use a FakeMovement, so a test writes speed and direction itself and
 * calls Update with the time it wants. Crowd and sprint both act on speed through the movement's
 * multiplier stack, and the sprint also raises its events on the movement, which is how the camera
 * hears of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../FakeMovement.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/VirtualCamera.h"
#include "movement/animator/CharacterDirectionAnimator.h"
#include "movement/camera/CameraController.h"
#include "movement/character/MovementSprint.h"
#include "movement/character/Player.h"
#include "movement/character/PlayerControllerInstaller.h"
#include "movement/character/PlayerJoystickInput.h"
#include "movement/character/SlowCharacterInCrowd.h"
#include "movement/mover/CharacterDirectionMovement.h"
#include "movement/utils/AnimatorParameters.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A trigger whose count the test sets by handing it characters.
struct CrowdScene {
    eng::Application App{eng::Application::HeadlessOptions()};
    FakeMovement* Movement = eng::GameObject::Create("player")->AddComponent<FakeMovement>();
    CharacterTrigger* Trigger = eng::GameObject::Create("crowd")->AddComponent<CharacterTrigger>();
    std::vector<Character*> Others;
    SlowCharacterInCrowd Slow;

    CrowdScene() {
        Slow.Construct(Movement, Trigger);
        Slow.Initialize();
        // Five characters, one more than the four at which the slowdown is already full.
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* other = eng::GameObject::Create("other");
            other->AddComponent<eng::BoxCollider>();
            Others.push_back(other->AddComponent<Character>());
        }
    }
    // Calls the trigger callback directly, without running physics. Each call begins again at the
    // first character, and count must not exceed the five that exist.
    void Enter(int count) {
        for (int i = 0; i < count; ++i)
            Trigger->OnTriggerEnter(
                *Others[static_cast<std::size_t>(i)]->GetGameObject().GetComponent<eng::BoxCollider>());
    }
};

TEST(SlowCharacterInCrowdTest, TheFactorFollowsTheCrowdAtItsRate) {
    struct Case {
        int Inside;
        float Target;
        float SecondsToReach;
    };
    // Each character inside takes 0.125 off, down to a floor of 0.5, so the fifth changes nothing.
    // The factor moves by 2 per second: from 1 to 0.75 takes 0.25 / 2 = 0.125 s.
    const std::vector<Case> cases = {{0, 1.0f, 0.0f}, {2, 0.75f, 0.125f}, {4, 0.5f, 0.25f}, {5, 0.5f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Inside);
        CrowdScene scene;
        scene.Enter(c.Inside);
        EXPECT_FLOAT_EQ(scene.Slow.TargetMultiplier(), c.Target);
        scene.Slow.Update(c.SecondsToReach * 0.5f);
        // Half the time covers half the way, for two characters 1 - 0.25 * 0.5 = 0.875. The next
        // update adds 0.0001 s so that rounding cannot leave the factor just short of its target.
        EXPECT_NEAR(scene.Slow.CurrentMultiplier(), 1.0f + (c.Target - 1.0f) * 0.5f, 1e-6f);
        scene.Slow.Update(c.SecondsToReach * 0.5f + 1e-4f);
        EXPECT_FLOAT_EQ(scene.Slow.CurrentMultiplier(), c.Target);
        EXPECT_FLOAT_EQ(scene.Movement->MovementSpeedMultiplier().TotalMultiplier(), c.Target);
    }
}

struct SprintScene {
    eng::Application App{eng::Application::HeadlessOptions()};
    FakeMovement* Movement = eng::GameObject::Create("runner")->AddComponent<FakeMovement>();
    MovementData Normal;
    MovementData Fast;
    MovementSprint Sprint;
    int Started = 0;
    int Ended = 0;
    int MovementStarted = 0;

    explicit SprintScene(float timeToStart = 1.0f) {
        Normal.SetCorrectMoveSpeed(6.0f, 4.0f);
        Fast.SetCorrectMoveSpeed(9.0f, 4.0f);
        Sprint._timeToStartSprint = timeToStart;
        Sprint._multiplierAnimation.SetAnimationCurve(eng::AnimationCurve::Linear(0, 0, 1, 1));
        Sprint.Construct(Movement, nullptr);
        Sprint.Initialize(&Normal, &Fast);
        // The handlers capture this, so a scene has to stay where it was built and must not be
        // copied.
        Sprint.SprintStarted += eng::Delegate<>([this] { ++Started; });
        Sprint.SprintEnded += eng::Delegate<>([this] { ++Ended; });
        Movement->SprintingStarted.Add([this](CharacterMovementBase*) { ++MovementStarted; });
        // Starts in a steady run at the full normal speed, so a test that changes nothing meets
        // the conditions for a sprint.
        Run(6.0f);
    }
    void Run(float speed, glm::vec3 direction = {0, 0, 1}) {
        Movement->Moving = true;
        Movement->Direction = direction;
        Movement->Speed = speed;
    }
};

TEST(MovementSprintTest, ATurnOfMoreThanThirtyDegreesRestartsTheCount) {
    SprintScene scene;
    for (int i = 0; i < 54; ++i) scene.Sprint.Update(DT);  // 0.9 s of steady running
    EXPECT_FALSE(scene.Sprint.IsSprinting());
    // Just over the limit of 30 degrees. Without the restart, the 0.9 s already counted would be
    // complete after about six more frames.
    const float turn = glm::radians(31.0f);
    scene.Run(6.0f, {std::sin(turn), 0, std::cos(turn)});
    scene.Sprint.Update(DT);
    EXPECT_FLOAT_EQ(scene.Sprint.PassedTime(), 0.0f);
    // 50 frames are 0.83 s since the turn and not enough; with the next 15 the count is at about
    // 1.08 s, past the 1 s needed.
    for (int i = 0; i < 50; ++i) scene.Sprint.Update(DT);
    EXPECT_FALSE(scene.Sprint.IsSprinting());
    for (int i = 0; i < 15; ++i) scene.Sprint.Update(DT);
    EXPECT_TRUE(scene.Sprint.IsSprinting());
    EXPECT_EQ(scene.Started, 1);
    EXPECT_EQ(scene.MovementStarted, 1);  // raised on the movement too: the camera and particles follow
}

TEST(MovementSprintTest, StopConditionsInTheirOrder) {
    struct Case {
        const char* Name;
        bool CanSprint, Moving;
        glm::vec3 Direction;
        float Speed;
        bool Stops;
    };
    // Each of the first four rows breaks a single condition and keeps the others satisfied, so a
    // failure points at one check.
    const std::vector<Case> cases = {
        {"cannot sprint", false, true, {0, 0, 1}, 6, true},
        {"standing", true, false, {0, 0, 1}, 6, true},
        {"half stick", true, true, {0, 0, 0.5f}, 6, true},
        {"slow", true, true, {0, 0, 1}, 5.3f, true},  // below 90 % of 6
        {"steady", true, true, {0, 0, 1}, 5.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SprintScene scene;
        scene.Sprint.SetCanSprint(c.CanSprint);
        scene.Movement->Moving = c.Moving;
        scene.Run(c.Speed, c.Direction);
        // Run has just set Moving to true, so the value of the case is written again after it; the
        // standing case depends on this.
        scene.Movement->Moving = c.Moving;
        scene.Sprint.ShouldStopSprinting();  // the first check notes the direction
        EXPECT_EQ(scene.Sprint.ShouldStopSprinting(), c.Stops);
    }
}

TEST(MovementSprintTest, SpeedsUpThroughTheMultiplierStackAndEndsOnlyAfterTheRamp) {
    SprintScene scene(0.0f);
    // The factor is the sprint speed over the normal speed, 9 / 6.
    EXPECT_FLOAT_EQ(scene.Sprint.SprintingMultiplier(), 1.5f);
    // The scene's address is the key of this entry, which keeps it separate from the sprint's own.
    scene.Movement->MovementSpeedMultiplier().AddMultiplier(&scene, 0.5f);  // a crowd factor beside it
    scene.Sprint.Update(DT);
    ASSERT_TRUE(scene.Sprint.IsSprinting());
    for (int i = 0; i < 9; ++i) scene.Sprint.Update(DT);  // part of the 0.3 s ramp
    // A runner that is still speeding up cannot be expected to reach 8.1 yet, so judging it by
    // that limit during the ramp would end the sprint as it begins.
    scene.Run(6.0f);  // below 90 % of the sprint speed 9 while the ramp runs: still sprinting
    scene.Sprint.Update(DT);
    EXPECT_TRUE(scene.Sprint.IsSprinting());
    for (int i = 0; i < 30; ++i) {
        scene.Run(9.0f);
        scene.Sprint.Update(DT);
    }
    EXPECT_FLOAT_EQ(scene.Sprint.CurrentMultiplier(), 1.5f);
    // The entries multiply: 0.5 from the crowd times 1.5 from the sprint.
    EXPECT_FLOAT_EQ(scene.Movement->MovementSpeedMultiplier().TotalMultiplier(), 0.75f);
    scene.Run(6.0f);
    scene.Sprint.Update(DT);  // the ramp is over: too slow ends the sprint
    EXPECT_FALSE(scene.Sprint.IsSprinting());
    EXPECT_EQ(scene.Ended, 1);
}

TEST(MovementSprintTest, NoNormalSpeedKeepsTheFactorFinite) {
    eng::Application app{eng::Application::HeadlessOptions()};
    MovementData still;
    still.SetCorrectMoveSpeed(0.0f, 0.0f);
    MovementData fast;
    fast.SetCorrectMoveSpeed(9.0f, 4.0f);
    MovementSprint sprint;
    sprint.Initialize(&still, &fast);
    // 9 / 0 would be infinite and would spoil the total it is multiplied into, so a normal speed
    // of 0 falls back to the neutral factor 1.
    EXPECT_FLOAT_EQ(sprint.SprintingMultiplier(), 1.0f);
}

TEST(MovementSprintTest, TheCameraViewFollowsTheSprint) {
    SprintScene scene(0.0f);
    GlobalFieldOfViewData data;
    data._defaultFOV = LocalFOVData(60, 0.2f, eng::AnimationCurve::Linear(0, 0, 1, 1));
    data._sprintFOV = LocalFOVData(75, 0.2f, eng::AnimationCurve::Linear(0, 0, 1, 1));
    eng::GameObject* rig = eng::GameObject::Create("rig");
    auto* controller = rig->AddComponent<CameraController>();
    controller->_fovData = &data;
    controller->_cameraGhostTarget = eng::GameObject::Create("ghost")->AddComponent<CameraGhostTarget>();
    auto* follow = eng::GameObject::Create("follow")->AddComponent<eng::VirtualCamera>();
    controller->_followCharacterCamera = follow;
    controller->_showTargetCamera = eng::GameObject::Create("show")->AddComponent<eng::VirtualCamera>();
    controller->Initialize();
    // Has to come before the sprint begins, because the controller hears of it through the event
    // on the movement it follows.
    controller->FollowCharacterTarget(scene.Movement, true);
    scene.Sprint.Update(DT);
    ASSERT_TRUE(scene.Sprint.IsSprinting());
    controller->Step(0.2f);
    EXPECT_FLOAT_EQ(follow->FieldOfView, 75.0f);
    scene.Sprint.SetCanSprint(false);
    scene.Sprint.Update(DT);
    controller->Step(0.2f);
    EXPECT_FLOAT_EQ(follow->FieldOfView, 60.0f);
}

TEST(PlayerJoystickInputTest, KeyboardFallbackAndCameraYaw) {
    struct Case {
        glm::vec2 Input;
        float Yaw;
        glm::vec3 Ground;
    };
    // The yaw turns the stick about the vertical axis: x = sx * cos + sy * sin and z = sy * cos -
    // sx * sin. Stick up (0, 1) at 90 degrees gives (1, 0, 0), and stick right (1, 0) at 180
    // degrees gives (-1, 0, 0).
    const std::vector<Case> cases = {
        {{0, 1}, 90.0f, {1, 0, 0}},
        {{0.7071068f, 0.7071068f}, 0.0f, {0.7071068f, 0, 0.7071068f}},
        {{1, 0}, 180.0f, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Yaw);
        ExpectVecNear(PlayerJoystickInput::JoystickInputToGroundDirection(c.Input, c.Yaw), c.Ground);
    }
}

TEST(PlayerControllerInstallerTest, BindsTheSceneAndAnEmptyMovementForOtherKinds) {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::GameObject* object = eng::GameObject::Create("player");
    auto* player = object->AddComponent<Player>();
    // A movement of another kind than CharacterDirectionMovement. Installing must still succeed,
    // and TryResolve for that type then hands back a null pointer.
    player->_movement = object->AddComponent<FakeMovement>();
    PlayerControllerInstaller installer;
    installer.player = player;
    installer.cameraController = eng::GameObject::Create("rig")->AddComponent<CameraController>();
    eng::Container container;
    installer.InstallBindings(container);
    EXPECT_EQ(container.Resolve<Player>().get(), player);
    EXPECT_EQ(container.TryResolve<CharacterDirectionMovement>().get(), nullptr);
}

TEST(CharacterTest, InitialisesItsPartsAndSwitchesThemTogether) {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::GameObject* object = eng::GameObject::Create("character");
    auto* character = object->AddComponent<Character>();
    auto* movement = object->AddComponent<FakeMovement>();
    auto* animator = object->AddComponent<CharacterDirectionAnimator>();
    auto* collider = object->AddComponent<eng::BoxCollider>();
    // The parts are assigned before Initialize, which reaches them in turn: the animator has its
    // layer animator afterwards, although the test never initialises it directly.
    character->_movement = movement;
    character->_characterAnimator = animator;
    character->_colliders = {collider};
    character->Initialize();
    ASSERT_NE(animator->GetLayerAnimator(), nullptr);
    int enabled = 0;
    int disabled = 0;
    // Added after Initialize, so only the switches made below are counted.
    character->LogicBecameEnabled().Add([&](eng::Object*) { ++enabled; });
    character->LogicBecameDisabled().Add([&](eng::Object*) { ++disabled; });
    character->DisableLogic();
    EXPECT_FALSE(character->IsEnabled());
    EXPECT_FALSE(movement->IsEnabled());
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_FALSE(collider->IsEnabled());
    character->EnableLogic();
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_EQ(disabled, 1);  // once, though the component's own callback runs the same step
    EXPECT_EQ(enabled, 1);
    object->GetComponent<Character>()->SetEnabled(false);  // the engine switch runs the logic switch
    EXPECT_FALSE(movement->IsEnabled());
    EXPECT_EQ(disabled, 2);
}

}  // namespace
