/*
 * Tests the animator's state machine without clips or bones: the states are given directly with a
 * length, a looping flag and events. The fixture puts the star controller on an object and
 * collects event names through the OnAnimationEvent callback. Parameters set by a test take effect
 * on the state when a frame runs, and each frame is a quarter of a second. Play and the time
 * queries answer at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"

namespace eng {
namespace {

eng::LaunchOptions QuarterSecondFrames() {
    LaunchOptions options = Application::HeadlessOptions();
    options.FixedDt = 0.25;
    return options;
}

// A star: idle until "Active", then "Shine" (1 s, looping) with an event half way.
std::shared_ptr<AnimatorController> StarController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"Active", AnimatorParameterType::Bool, 0.0f},
                              {"Pop", AnimatorParameterType::Trigger, 0.0f},
                              {"Speed", AnimatorParameterType::Float, 0.0f}};
    AnimatorLayer layer;
    // Shine loops for one second, so a frame adds 0.25 to its normalised time. Pop lasts half a
    // second and does not loop, so it is at its end after two frames.
    layer.States = {{"Idle", 1.0f, 1.0f, true, {}},
                    {"Shine", 1.0f, 1.0f, true, {{0.5f, "Sparkle"}}},
                    {"Pop", 0.5f, 1.0f, false, {{0.5f, "Popped"}}}};
    layer.Transitions = {{"Idle", "Shine", {{AnimatorConditionMode::If, "Active", 0.0f}}, false, 1.0f},
                         {"Shine", "Idle", {{AnimatorConditionMode::IfNot, "Active", 0.0f}}, false, 1.0f},
                         {"", "Pop", {{AnimatorConditionMode::If, "Pop", 0.0f}}, false, 1.0f}};
    controller->Layers = {layer};
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        animator = GameObject::Create("star")->AddComponent<Animator>();
        animator->SetController(StarController());
        // The callback writes to a member of the fixture, so it must not be called after the
        // fixture is gone.
        animator->OnAnimationEvent = [this](const std::string& name) { events.push_back(name); };
    }
    Application app{QuarterSecondFrames()};
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, BoolParameterDrivesTransitions) {
    // No frame has run yet: the first state in the layer's list is current as soon as the
    // controller is set.
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
    animator->SetBool("Active", true);
    app.RunFrames(1);
    EXPECT_TRUE(animator->IsInState(0, "Shine"));
    animator->SetBool("Active", false);
    app.RunFrames(1);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeAndClipEventsOnEveryLoop) {
    // Active must be true here, or the transition for a cleared Active would take the star from
    // Shine back to Idle in the next frame.
    animator->SetBool("Active", true);
    animator->Play("Shine", 0, 0.2f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.2f);
    app.RunFrames(2);  // 0.2 -> 0.7: passes the event at 0.5
    EXPECT_EQ(events, (std::vector<std::string>{"Sparkle"}));
    app.RunFrames(4);  // one more loop
    EXPECT_EQ(events, (std::vector<std::string>{"Sparkle", "Sparkle"}));
    // Normalised time is not wrapped at a loop: the whole part counts finished loops. Six frames
    // add 1.5 to 0.2, and the events lie at 0.5 and 1.5.
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 1.7f);
}

TEST_F(AnimatorTest, TriggersAreConsumedAndHeldStatesStopAtTheirEnd) {
    animator->SetTrigger("Pop");
    app.RunFrames(1);
    EXPECT_TRUE(animator->IsInState(0, "Pop"));
    // Eight frames are two seconds, four times the length of Pop. The time stops at 1 and the
    // event is not repeated.
    app.RunFrames(8);
    EXPECT_TRUE(animator->IsInState(0, "Pop"));  // the trigger was used up
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Popped"}));
}

TEST_F(AnimatorTest, UnknownNamesAreWarnedAndIgnored) {
    LogCapture log;
    // Setting an unknown parameter or playing an unknown state leaves the current state as it was
    // and logs a warning.
    animator->SetBool("Missing", true);
    animator->SetFloat("Active", 2.0f);  // wrong type
    animator->Play("Nowhere", 0);
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator: parameter 'Missing' does not exist"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator: state 'Nowhere' could not be found"));
    animator->SetFloat("Speed", 2.5f);
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
    animator->Play("Shine", 0, 0.0f);
    animator->SetEnabled(false);
    // Four frames would be a full second of Shine, but a disabled animator does not advance the
    // time that Play has set.
    app.RunFrames(4);
    EXPECT_EQ(animator->GetNormalizedTime(0), 0.0f);
}

}  // namespace
}  // namespace eng
