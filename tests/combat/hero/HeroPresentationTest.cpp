/*
 * Checks the visual side of a hero on a headless application: smoothed run parameters, the shot
 * that an animation event triggers, camera shake and the follow camera. The fixture boots the
 * application, builds a two-layer animator controller in code and connects the handler to a hero
 * double that counts shots. The tests then advance simulated time in frames of 1/60 s and compare
 * the state before and after the known event times. The camera tests use only the application and
 * the clock of that fixture and add their own objects.
 */
#include <gtest/gtest.h>

#include "combat/hero/CameraFollowTargetHelper.h"
#include "combat/hero/CameraShake.h"
#include "combat/hero/IAnimatedHero.h"
#include "combat/hero/PlayerAnimationsHandler.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Reports the Gun kind, so of the two clip sets the fixture supplies, the one whose names match
// the controller's states is used.
class RecordingHero : public IAnimatedHero {
public:
    WeaponType CurrentWeaponType() const override { return WeaponType::Gun; }
    void LaunchShootAction() override { ++Shots; }
    int Shots = 0;
};

// Makes the smallest controller the handler can drive. The layer order matters: the tests address
// the base layer as 0 and the upper layer as 1.
std::shared_ptr<eng::AnimatorController> HeroController() {
    auto idle = std::make_shared<eng::AnimationClip>("idle", 1.0f, true);
    auto run = std::make_shared<eng::AnimationClip>("run", 0.6f, true);
    auto shoot = std::make_shared<eng::AnimationClip>("shoot", 0.5f, false);
    // The two event times set the windows of the shot test: the arrow shows from 0.1 s and the
    // shot leaves at 0.3 s, inside a clip of 0.5 s.
    shoot->Event(0.1f, "AnimationTrigger_ShowArrow").Event(0.3f, "AnimationTrigger_ShootTrigger");
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->Parameters = {{"isNeedToShoot", eng::AnimatorParameterType::Bool},
                              {"ForwardSpeed", eng::AnimatorParameterType::Float},
                              {"StrafeSpeed", eng::AnimatorParameterType::Float}};
    eng::AnimatorLayer base;
    base.Name = "Base";
    base.States = {eng::AnimatorState::FromClip("Gun_Idle", idle),
                   eng::AnimatorState::FromClip("Gun_Run", run)};
    eng::AnimatorLayer upper;
    upper.Name = "UpperLayer";
    upper.States = {eng::AnimatorState::FromClip("Gun_Idle", idle),
                    eng::AnimatorState::FromClip("Gun_Shoot", shoot)};
    controller->Layers = {base, upper};
    return controller;
}

class Presentation : public ::testing::Test {
protected:
    Presentation() {
        _app.Boot();
        eng::GameObject* model = eng::GameObject::Create("Hero");
        Animator = model->AddComponent<eng::Animator>();
        Animator->SetController(HeroController());
        Handler = model->AddComponent<PlayerAnimationsHandler>();
        Handler->_playerAnimator = Animator;
        Handler->_fakeArrow = &eng::GameObject::Create("FakeArrow", &model->GetTransform())->GetTransform();
        // The controller has no Bow states, so choosing the first entry instead of the one for the
        // hero's kind would leave the handler without matching clips.
        Handler->weaponAnimations = {{WeaponType::Bow, "Bow_Idle", "Bow_Run", {"Bow_Shoot"}},
                                     {WeaponType::Gun, "Gun_Idle", "Gun_Run", {"Gun_Shoot"}}};
        Handler->Initialize(&Hero);
    }

    // Adding 0.5 before the cast rounds to the nearest frame, so a product that falls just under a
    // whole number loses no frame. For example, 0.2 s gives 12.5, cut to 12 frames.
    void RunSeconds(double seconds) { _app.RunFrames(static_cast<long long>(seconds * 60.0 + 0.5)); }

    eng::Application _app{eng::Application::HeadlessOptions()};
    RecordingHero Hero;
    eng::Animator* Animator = nullptr;
    PlayerAnimationsHandler* Handler = nullptr;
};

TEST_F(Presentation, RunParametersAreSmoothedPerFrame) {
    // Every call closes a fifth of the gap to the target of 1: 0 + 0.2 x 1 = 0.2, then 0.2 + 0.2 x
    // 0.8 = 0.36, then 0.36 + 0.2 x 0.64 = 0.488. Strafe runs the same way towards -1.
    const float expected[] = {0.2f, 0.36f, 0.488f};
    for (float value : expected) {
        Handler->UpdateRunAnimationStatus(1.0f, -1.0f);
        EXPECT_FLOAT_EQ(Animator->GetFloat("ForwardSpeed"), value);
        EXPECT_FLOAT_EQ(Animator->GetFloat("StrafeSpeed"), -value);
    }
}

TEST_F(Presentation, TheShootEventFiresTheShotAndFadesTheUpperLayerOut) {
    ASSERT_EQ(Handler->UpperLayerIndex(), 1);
    EXPECT_FLOAT_EQ(Animator->GetLayerWeight(1), 0.0f);
    EXPECT_TRUE(Animator->IsInState(0, "Gun_Run") || Animator->IsInTransition(0));
    Handler->LaunchShotAnimation();
    EXPECT_TRUE(Animator->GetBool("isNeedToShoot"));
    // At 0.2 s the clip lies between its two events, so the arrow is visible and nothing has been
    // fired yet.
    RunSeconds(0.2);
    EXPECT_EQ(Hero.Shots, 0);
    EXPECT_TRUE(Handler->_fakeArrow->GetGameObject().ActiveSelf());
    // At 0.4 s the shoot event of 0.3 s has passed; it fires the shot, clears the parameter and
    // hides the arrow together.
    RunSeconds(0.2);
    EXPECT_EQ(Hero.Shots, 1);
    EXPECT_FALSE(Animator->GetBool("isNeedToShoot"));
    EXPECT_FALSE(Handler->_fakeArrow->GetGameObject().ActiveSelf());
    // At 0.8 s the clip is over and the layer's weight must have come all the way back to 0,
    // otherwise the upper layer would keep covering the run.
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(Animator->GetLayerWeight(1), 0.0f);
}

TEST_F(Presentation, APausedAnimatorFiresNoShootEvent) {
    Handler->LaunchShotAnimation();
    Handler->PauseHandler();
    // Two seconds are four times the clip's length, so an animator that kept running would
    // certainly have reached the event. After the resume, 0.5 s is enough to pass 0.3 s.
    RunSeconds(2.0);
    EXPECT_EQ(Hero.Shots, 0);
    Handler->ResumeHandler();
    RunSeconds(0.5);
    EXPECT_EQ(Hero.Shots, 1);
}

TEST_F(Presentation, TheShakeEndsExactlyWhereItBegan) {
    eng::GameObject* rig = eng::GameObject::Create("Rig");
    eng::GameObject* camera = eng::GameObject::Create("Camera", &rig->GetTransform());
    camera->GetTransform().SetLocalPosition({0.3f, 7.1f, -4.7f});
    auto* shake = camera->AddComponent<CameraShake>();
    RunSeconds(0.1);
    shake->ShakeCamera();
    // A quarter of a second in, the shake must still be running and have moved the camera; after
    // 0.6 s in all it must be over.
    RunSeconds(0.25);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_NE(camera->GetTransform().GetLocalPosition(), glm::vec3(0.3f, 7.1f, -4.7f));
    RunSeconds(0.35);
    EXPECT_FALSE(shake->IsShaking());
    // The comparison is exact on purpose: the start position has to be put back as it was, since a
    // small remainder would add up over many shakes.
    EXPECT_EQ(camera->GetTransform().GetLocalPosition(), glm::vec3(0.3f, 7.1f, -4.7f));
}

TEST_F(Presentation, TheFollowCameraStaysBetweenItsLimitPoints) {
    eng::GameObject* target = eng::GameObject::Create("Target");
    eng::GameObject* camera = eng::GameObject::Create("Camera");
    camera->GetTransform().SetPosition({0.0f, 10.0f, -8.0f});
    auto* follow = camera->AddComponent<CameraFollowTargetHelper>();
    follow->_targetToFollow = &target->GetTransform();
    follow->_minCameraPosition = &eng::GameObject::Create("Min")->GetTransform();
    follow->_minCameraPosition->SetPosition({-3.0f, 0.0f, 0.0f});
    follow->_maxCameraPosition = &eng::GameObject::Create("Max")->GetTransform();
    follow->_maxCameraPosition->SetPosition({3.0f, 0.0f, 0.0f});
    // The camera is not reset between cases, so it travels from the right limit to the left one
    // and then to a target inside the range: 50 settles at 3, -50 at -3, and 1 at 1.
    for (float x : {50.0f, -50.0f, 1.0f}) {
        target->GetTransform().SetPosition({x, 0.0f, 0.0f});
        // Both start values are inverted, so the first sample replaces each of them.
        float lowest = 1e9f, highest = -1e9f;
        for (int frame = 0; frame < 180; ++frame) {
            // Stepping one frame at a time catches an overshoot on the way, which a look at the
            // final position after 3 s would miss.
            RunSeconds(1.0 / 60.0);
            lowest = std::min(lowest, camera->GetTransform().GetPosition().x);
            highest = std::max(highest, camera->GetTransform().GetPosition().x);
        }
        EXPECT_GE(lowest, -3.0f - 1e-3f) << x;
        EXPECT_LE(highest, 3.0f + 1e-3f) << x;
        EXPECT_NEAR(camera->GetTransform().GetPosition().x, std::clamp(x, -3.0f, 3.0f), 0.05f) << x;
        // Settled sideways, it is back at its own height and depth: the blend's arc does not ratchet it away.
        EXPECT_NEAR(camera->GetTransform().GetPosition().y, 10.0f, 1e-3f) << x;
        EXPECT_NEAR(camera->GetTransform().GetPosition().z, -8.0f, 1e-3f) << x;
    }
}

}  // namespace
