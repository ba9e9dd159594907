/*
 * Drives an Animator on a small bone hierarchy, frame by frame with a fixed time step, and checks
 * the poses, weights and events that come out. Model builds the objects, clips and controller;
 * each test then changes parameters or plays states and calls RunFrames, which is where time
 * advances. The clips hold constant poses, so a blend weight can be read straight from the arm.
 * Clip events go from the animator to HitboxEvents on the same object, which notes the frame
 * number of each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

// The fixed step makes each frame advance time by exactly dt, so the tests can count in frames
// instead of real time.
LaunchOptions Frames(double dt) {
    LaunchOptions options = Application::HeadlessOptions();
    options.FixedDt = dt;
    return options;
}

// The clip events of an enemy model, answered as the game's model components answer them.
class HitboxEvents : public AnimationEventReceiver {
public:
    // The names must match the event names in the attack clip. An event without a registered
    // receiver ends in a warning instead of a call.
    void Awake() override {
        RegisterAnimationEvent("AnimationEvent_ActivateHitbox", [this] {
            Calls.push_back({"on", Time::FrameCount()});
        });
        RegisterAnimationEvent("AnimationEvent_HideHitbox", [this] {
            Calls.push_back({"off", Time::FrameCount()});
        });
    }
    struct Call {
        std::string What;
        std::int64_t Frame;
        // Lets a test compare the whole list of calls, with names, frames and order, in one
        // EXPECT_EQ.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> Calls;
};

// A model built from primitives: a body with an arm; "Idle" holds the arm down, "Attack" swings it
// up and fires the hitbox events, "Wave" on the upper layer turns the arm.
struct Model {
    // App is constructed before this body runs, so the application exists when the first object is
    // created. The pointers kept here refer to components of those objects and own nothing.
    explicit Model(double dt) : App(Frames(dt)) {
        GameObject* root = GameObject::Create("swordsman");
        arm = &GameObject::Create("Arm", &GameObject::Create("Body", &root->GetTransform())->GetTransform())
                   ->GetTransform();
        auto idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
        // The key path is relative to the animator's object and must match the names of the child
        // objects, Body and then Arm. A single key gives the same pose at every time.
        idle->Key("Body/Arm", TransformProperty::LocalPosition, 0.0f, {0, 0, 0});
        auto attack = std::make_shared<AnimationClip>("attack", 1.0f, false);
        // Attack holds the arm at y = 1 and Idle holds it at 0, so during a fade between them the
        // arm's height equals the weight of Attack.
        attack->Key("Body/Arm", TransformProperty::LocalPosition, 0.0f, {0, 1, 0})
            .Event(0.5f, "AnimationEvent_ActivateHitbox")
            .Event(0.75f, "AnimationEvent_HideHitbox");
        auto wave = std::make_shared<AnimationClip>("wave", 1.0f, true);
        // Wave animates the rotation and no position, which leaves the height of the arm to the
        // base layer.
        wave->Key("Body/Arm", TransformProperty::LocalRotation, 0.0f, {0, 0, 90});

        auto controller = std::make_shared<AnimatorController>();
        controller->Parameters = {{"isAttacking", AnimatorParameterType::Bool, 0.0f},
                                  {"ForwardSpeed", AnimatorParameterType::Float, 0.0f},
                                  {"OnShieldDestroyed", AnimatorParameterType::Trigger, 0.0f}};
        AnimatorLayer base;
        base.Name = "Base Layer";
        base.States = {AnimatorState::FromClip("Idle", idle), AnimatorState::FromClip("Attack", attack),
                       AnimatorState::FromClip("Stagger", idle)};
        AnimatorTransition toAttack{"Idle", "Attack", {{AnimatorConditionMode::If, "isAttacking", 0.0f}}};
        // At 0.1 s a frame this blend lasts longer than two frames, so a test can look at the
        // animator in the middle of it.
        toAttack.Duration = 0.25f;
        base.Transitions = {toAttack,
                            {"", "Stagger", {{AnimatorConditionMode::If, "OnShieldDestroyed", 0.0f}}}};
        AnimatorLayer upper;
        upper.Name = "UpperLayer";
        // With weight 0 the upper layer adds nothing to the pose until a test raises the weight.
        upper.Weight = 0.0f;
        upper.States = {AnimatorState{"Empty"}, AnimatorState::FromClip("Wave", wave)};
        controller->Layers = {base, upper};

        animator = root->AddComponent<Animator>();
        animator->SetController(controller);
        events = root->AddComponent<HitboxEvents>();
    }
    Application App;
    Transform* arm = nullptr;
    Animator* animator = nullptr;
    HitboxEvents* events = nullptr;
};

// Both ways to ask for a fade must give the same result here: 0.5 seconds, and 0.5 of a state that
// lasts one second. At 0.1 s a frame that is five frames, each adding 0.2 to the weight.
TEST(AnimatorBlend, CrossFadesBlendWeightsAndPosesOverTheirTime) {
    struct Case {
        const char* what;
        bool fixed;
        float duration;  // seconds, or a fraction of Idle's one second
    };
    for (const Case& c : {Case{"fixed", true, 0.5f}, Case{"normalised", false, 0.5f}}) {
        Model model(0.1);
        model.App.RunFrames(1);
        if (c.fixed) {
            model.animator->CrossFadeInFixedTime("Attack", c.duration, 0);
        } else {
            model.animator->CrossFade(Animator::StringToHash("Attack"), c.duration, 0);
        }
        // The fade counts as started as soon as the call returns, before a frame has run, but
        // Attack still weighs nothing.
        EXPECT_TRUE(model.animator->IsInTransition(0)) << c.what;
        EXPECT_FLOAT_EQ(model.animator->GetStateWeight(0, "Attack"), 0.0f) << c.what;
        for (int frame = 1; frame <= 5; ++frame) {
            model.App.RunFrames(1);
            const float expected = 0.2f * static_cast<float>(frame);
            EXPECT_NEAR(model.animator->GetStateWeight(0, "Attack"), expected, 1e-5f)
                << c.what << " frame " << frame;
            // Idle has the rest of the weight while the fade runs, and exactly none once the fifth
            // frame ends it.
            EXPECT_NEAR(model.animator->GetStateWeight(0, "Idle"), frame < 5 ? 1.0f - expected : 0.0f, 1e-5f)
                << c.what;
            EXPECT_NEAR(model.arm->GetLocalPosition().y, expected, 1e-5f) << c.what << " frame " << frame;
        }
        EXPECT_FALSE(model.animator->IsInTransition(0)) << c.what;
        EXPECT_TRUE(model.animator->IsInState(0, "Attack")) << c.what;
    }
}

TEST(AnimatorBlend, ClipEventsReachTheReceiverAtTheirExactFrame) {
    // The frame an event fires depends only on the frame length: a window run at the same rate sees
    // the same frames.
    struct Case {
        double dt;
        std::int64_t on, off;  // frames after the one that plays the state
    };
    // An event fires in the first frame that reaches its time. At 1/30 s the event at 0.75 s falls
    // at 22.5 frames and so comes in frame 23; at 0.1 s it falls at 7.5 and comes in frame 8.
    for (const Case& c : {Case{1.0 / 60.0, 30, 45}, Case{1.0 / 30.0, 15, 23}, Case{0.1, 5, 8}}) {
        Model model(c.dt);
        model.App.RunFrames(1);
        // Taken just before Play, so the expected frames count from here. The 60 frames that
        // follow are 6 s at the longest step, but Attack does not loop and each event comes once.
        const std::int64_t played = Time::FrameCount();
        model.animator->Play("Attack", 0);
        model.App.RunFrames(60);
        using Call = HitboxEvents::Call;
        EXPECT_EQ(model.events->Calls, (std::vector<Call>{{"on", played + c.on}, {"off", played + c.off}}))
            << c.dt;
    }
}

TEST(AnimatorBlend, ParametersByHashDriveTransitionsAndTriggersAreUsedOnce) {
    Model model(0.1);
    const int attacking = Animator::StringToHash("isAttacking");
    // The hash depends on the text alone, so a string put together at run time finds the same
    // parameter as a literal.
    EXPECT_EQ(attacking, Animator::StringToHash(std::string("is") + "Attacking"));
    EXPECT_NE(attacking, Animator::StringToHash("isRunning"));

    model.animator->SetBool(attacking, true);
    EXPECT_TRUE(model.animator->GetBool("isAttacking"));
    model.animator->SetFloat(Animator::StringToHash("ForwardSpeed"), 0.75f);
    EXPECT_FLOAT_EQ(model.animator->GetFloat("ForwardSpeed"), 0.75f);
    model.App.RunFrames(1);
    // The target already counts as the current state while the blend towards it is still running.
    EXPECT_EQ(model.animator->GetCurrentStateHash(0), Animator::StringToHash("Attack"));
    EXPECT_TRUE(model.animator->IsInTransition(0));

    // Set while the blend from Idle to Attack is unfinished; the trigger's transition is taken in
    // the next frame all the same.
    model.animator->SetTrigger(Animator::StringToHash("OnShieldDestroyed"));
    model.App.RunFrames(1);
    EXPECT_TRUE(model.animator->IsInState(0, "Stagger"));
    // A state can be addressed with its layer name in front as well as by its bare name.
    model.animator->Play(Animator::StringToHash("Base Layer.Idle"), 0);
    // Without this the condition of the Idle to Attack transition would still hold, and the model
    // would leave Idle again in the next frame.
    model.animator->SetBool(attacking, false);
    model.App.RunFrames(3);
    EXPECT_TRUE(model.animator->IsInState(0, "Idle"));  // the trigger was used up

    LogCapture log;
    // An unknown parameter and an unknown state are each answered with one warning and no
    // exception, which makes the two counted below.
    model.animator->SetBool(12345, true);
    model.animator->Play(Animator::StringToHash("Nowhere"), 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator: parameter hash 12345 does not exist"));
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 2u);
}

TEST(AnimatorBlend, LayerWeightsBlendTheUpperLayerOverTheBase) {
    Model model(0.1);
    const int upper = model.animator->GetLayerIndex("UpperLayer");
    ASSERT_EQ(upper, 1);
    EXPECT_EQ(model.animator->GetLayerIndex("Missing"), -1);
    model.animator->Play("Attack", 0);
    model.animator->Play("Wave", upper);
    struct Case {
        float weight;
        float zDegrees;
    };
    for (const Case& c : {Case{0.0f, 0.0f}, Case{0.5f, 45.0f}, Case{1.0f, 90.0f}}) {
        model.animator->SetLayerWeight(upper, c.weight);
        // If a blend started from the previous frame's result, weight 0.5 would reach 45 degrees
        // in the first frame and 67.5 in the second.
        model.App.RunFrames(2);  // the same pose every frame: blends start from the rest pose
        EXPECT_NEAR(model.arm->GetLocalEulerAngles().z, c.zDegrees, 1e-3f) << c.weight;
        EXPECT_NEAR(model.arm->GetLocalPosition().y, 1.0f, 1e-5f)
            << "the upper layer leaves what it does not animate";
    }
}

TEST(AnimatorBlend, SpeedScalesTimeAndZeroHoldsEverything) {
    Model model(0.1);
    model.animator->Play("Attack", 0);
    model.animator->Speed = 2.0f;
    model.App.RunFrames(2);
    // Two frames of 0.1 s at double speed are 0.4 s of a one-second clip.
    EXPECT_NEAR(model.animator->GetNormalizedTime(0), 0.4f, 1e-5f);
    model.animator->Speed = 0.0f;
    model.App.RunFrames(20);
    EXPECT_NEAR(model.animator->GetNormalizedTime(0), 0.4f, 1e-5f);
    // The hitbox event lies at 0.5, which the held time of 0.4 has not reached.
    EXPECT_TRUE(model.events->Calls.empty());
    model.animator->Speed = 1.0f;
    // One frame at normal speed goes from 0.4 to 0.5 and so just reaches the first event.
    model.App.RunFrames(1);
    EXPECT_EQ(model.events->Calls.size(), 1u);
}

TEST(AnimatorBlend, DisabledReceiversHearNothingAndUnansweredEventsAreWarnedOnce) {
    Model model(0.1);
    model.events->SetEnabled(false);
    LogCapture log;
    model.animator->Play("Attack", 0);
    model.App.RunFrames(10);
    // The explicit start time 0 rewinds the finished Attack, so its events come up a second time
    // without a receiver.
    model.animator->Play("Attack", 0, 0.0f);
    model.App.RunFrames(10);
    EXPECT_TRUE(model.events->Calls.empty());
    const auto warnings = log.Messages(LogType::Warning);
    // Counts one exact text, because the clip's second event can go unanswered as well and would
    // have its own message.
    EXPECT_EQ(
        std::count(warnings.begin(), warnings.end(),
                   "Animator 'swordsman': animation event 'AnimationEvent_ActivateHitbox' has no receiver"),
        1);
}

}  // namespace
}  // namespace eng
