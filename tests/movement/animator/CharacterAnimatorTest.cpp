/*
 * Exercises the character animator on a real engine animator with a small two-layer controller and
 * a fake movement. A request passes through the override list, which may replace the animation,
 * and is then recorded per layer and sent to the engine as a cross-fade. Layer weights fade
 * separately and advance when they are updated. The last test lets the application run a frame, so
 * that the movement readings pick the state and the velocity parameters by themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../FakeMovement.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "movement/animator/AnimationOverride.h"
#include "movement/animator/CharacterDirectionAnimator.h"
#include "movement/utils/AnimatorParameters.h"

namespace {

const int WAVE = eng::Animator::StringToHash("Wave");

// The upper layer starts at weight 0, so fades in the tests begin there. It has no Sprinting
// state, unlike the base layer, where the sprint override needs one.
std::shared_ptr<eng::AnimatorController> TemplateController() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->Parameters = {{"VelocityX", eng::AnimatorParameterType::Float, 0.0f},
                              {"VelocityZ", eng::AnimatorParameterType::Float, 0.0f}};
    eng::AnimatorLayer base;
    base.Name = "Base";
    for (const char* name : {"Idle", "Moving", "Sprinting", "None"}) base.States.push_back({name, 1.0f});
    eng::AnimatorLayer upper;
    upper.Name = "Upper";
    upper.Weight = 0.0f;
    for (const char* name : {"Idle", "Moving", "Wave"}) upper.States.push_back({name, 1.0f});
    controller->Layers = {base, upper};
    return controller;
}

// Puts the engine animator, event receiver, movement and tested animator on one object. The
// references, controller and movement data are in place before Initialize is called.
struct AnimatorScene {
    eng::Application App{eng::Application::HeadlessOptions()};
    eng::GameObject* Object = eng::GameObject::Create("character");
    eng::Animator* Engine = Object->AddComponent<eng::Animator>();
    CharacterAnimatorEvents* Events = Object->AddComponent<CharacterAnimatorEvents>();
    FakeMovement* Movement = Object->AddComponent<FakeMovement>();
    CharacterDirectionAnimator* Animator = Object->AddComponent<CharacterDirectionAnimator>();
    MovementData Data;

    AnimatorScene() {
        Engine->SetController(TemplateController());
        Animator->SetAnimatorAndEvents(Engine, Events);
        Animator->_actorMovement = Movement;
        Data.SetCorrectMoveSpeed(5.0f, 4.0f);
        Movement->SetMovementData(&Data);
        Animator->Initialize();
    }
    // Reads the animator's own record, which changes at the request, while the engine may still be
    // blending. A layer that does not exist makes at() throw.
    int Current(int layer = 0) const {
        return Animator->LayersData().at(static_cast<std::size_t>(layer)).CurrentAnimationHash;
    }
};

TEST(CharacterAnimatorTest, ARepeatedRequestDoesNotRestartTheState) {
    AnimatorScene scene;
    scene.Animator->PlayAnimation(AnimatorParameters::Moving, 0.15f, 0);
    // The 0.4 s step is longer than the 0.15 s blend, so Moving is fully current before the
    // repeats. A restart would show as a new transition or a changed time.
    scene.Engine->Advance(0.4f);
    const float before = scene.Engine->GetNormalizedTime(0);
    for (int i = 0; i < 3; ++i) scene.Animator->PlayAnimation(AnimatorParameters::Moving, 0.15f, 0);
    EXPECT_FALSE(scene.Engine->IsInTransition(0));
    EXPECT_FLOAT_EQ(scene.Engine->GetNormalizedTime(0), before);
    EXPECT_EQ(scene.Engine->GetCurrentStateHash(0), AnimatorParameters::Moving);
}

TEST(CharacterAnimatorTest, SprintOverrideReplacesMovingOnTheBaseLayerOnly) {
    AnimatorScene scene;
    // Set before the requests: the same Moving request then becomes Sprinting on layer 0 and stays
    // Moving on layer 1.
    scene.Animator->SetIsSprinting(true);
    scene.Animator->PlayAnimation(AnimatorParameters::Moving, 0.15f, 0);
    scene.Animator->PlayAnimation(AnimatorParameters::Moving, 0.15f, 1);
    EXPECT_EQ(scene.Current(0), AnimatorParameters::Sprinting);
    EXPECT_EQ(scene.Current(1), AnimatorParameters::Moving);
    scene.Engine->Advance(0.2f);
    EXPECT_EQ(scene.Engine->GetCurrentStateHash(0), AnimatorParameters::Sprinting);
}

TEST(CharacterAnimatorTest, SprintSwitchKeepsOneOfThePairInTheList) {
    AnimatorScene scene;
    AnimationOverrideData* toSprint = &AnimationOverride::ToSprint();
    AnimationOverrideData* back = toSprint->GetOppositeCached();
    EXPECT_EQ(back->GetOppositeCached(), toSprint);  // one fixed pair
    struct Step {
        bool Sprinting;
        std::vector<AnimationOverrideData*> Expected;
        int BaseState;
    };
    scene.Animator->PlayAnimation(AnimatorParameters::Moving, 0.15f, 0);
    // The repeated true must not add a second entry. Switching to false swaps the entry for its
    // opposite instead of emptying the list, so the list keeps a length of one throughout.
    const std::vector<Step> steps = {{true, {toSprint}, AnimatorParameters::Sprinting},
                                     {true, {toSprint}, AnimatorParameters::Sprinting},
                                     {false, {back}, AnimatorParameters::Moving},
                                     {true, {toSprint}, AnimatorParameters::Sprinting}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        scene.Animator->SetIsSprinting(steps[i].Sprinting);
        // Compares pointers, so the list must hold the two fixed objects themselves and not equal
        // copies.
        EXPECT_EQ(scene.Animator->CurrentOverrides(), steps[i].Expected);
        EXPECT_EQ(scene.Current(), steps[i].BaseState);
    }
    // Stopping cross-fades back with the override's own 0.3 s.
    scene.Animator->SetIsSprinting(false);
    EXPECT_TRUE(scene.Engine->IsInTransition(0));
}

TEST(CharacterAnimatorTest, TheLowestPriorityNumberWinsWhateverTheOrderAdded) {
    // Declared outside the loop because the animator keeps pointers to the overrides; they have to
    // outlive each scene.
    AnimationOverrideData toWave(2, {{AnimatorParameters::Moving, WAVE, 0.2f}});
    AnimationOverrideData toSprint(5, {{AnimatorParameters::Moving, AnimatorParameters::Sprinting, 0.3f}});
    // Both overrides replace Moving, with priorities 2 and 5. The one with 2 must win in either
    // order, so neither the first nor the last added is favoured.
    const std::vector<std::vector<AnimationOverrideData*>> orders = {{&toWave, &toSprint},
                                                                     {&toSprint, &toWave}};
    for (const auto& order : orders) {
        AnimatorScene scene;
        for (AnimationOverrideData* o : order) scene.Animator->AddAnimationOverride(o);
        AnimationSwitchData found;
        ASSERT_TRUE(scene.Animator->TryGetOverridenAnimationFor(AnimatorParameters::Moving, found));
        EXPECT_EQ(found.NewAnimation, WAVE);
        // No override names Idle, so this lookup returns its input, while the Try form below
        // reports false.
        EXPECT_EQ(scene.Animator->GetOverriddenOrDefaultAnimation(AnimatorParameters::Idle),
                  AnimatorParameters::Idle);
        EXPECT_FALSE(scene.Animator->TryGetOverridenAnimationFor(AnimatorParameters::Idle, found));
    }
}

TEST(CharacterAnimatorTest, LayerWeightFadesOverFrames) {
    AnimatorScene scene;
    LayerAnimator& fades = *scene.Animator->GetLayerAnimator();
    struct Step {
        float TargetOrNone;  // < 0: no new request
        float Dt;
        float Weight;
        std::size_t Running;
    };
    fades.AnimateLayerToFull(1);
    // The weights follow from linear fades. After 0.15 of 0.3 s the weight is 0.5, and 0.075 more
    // gives 0.225 / 0.3 = 0.75. Had the second request restarted the fade from 0.5, the result
    // would be 0.625. The way back starts at 0.75, so half of its 0.6 s gives 0.375.
    const std::vector<Step> steps = {
        {-1, 0.15f, 0.5f, 1},   // half of 0.3 s toward 1
        {1, 0.075f, 0.75f, 1},  // the same target again keeps the running fade
        {0, 0.3f, 0.375f, 1},   // toward 0 restarts from the present 0.75 over 0.6 s
        {-1, 0.3f, 0.0f, 0},    // lands exactly on the target and leaves the list
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // Zero is a real target, so a negative number marks the steps that make no request.
        if (steps[i].TargetOrNone >= 0) {
            if (steps[i].TargetOrNone == 1)
                fades.AnimateLayerToFull(1);
            else
                fades.AnimateLayerToZero(1);
        }
        fades.UpdateLayerAnimation(steps[i].Dt);
        EXPECT_NEAR(scene.Engine->GetLayerWeight(1), steps[i].Weight, 1e-5f);
        EXPECT_EQ(fades.LayersToUpdate().size(), steps[i].Running);
    }
    fades.SetupLayerAnimation(1, 0.8f, 0.0f);  // a zero-time fade ends in its first update
    // Both the fade time and the step are zero here, and the weight must still land on 0.8 with
    // the fade taken off the list.
    fades.UpdateLayerAnimation(0.0f);
    EXPECT_FLOAT_EQ(scene.Engine->GetLayerWeight(1), 0.8f);
    EXPECT_TRUE(fades.LayersToUpdate().empty());
}

TEST(CharacterAnimatorTest, CustomAnimationFadesItsLayerAndIgnoresMissingLayers) {
    AnimatorScene scene;
    // Playing Wave on the upper layer also starts a fade of that layer's weight toward 1; no
    // separate weight request is needed.
    scene.Animator->PlayCustomAnimation(WAVE, static_cast<CharacterAnimationLayer>(1));
    ASSERT_EQ(scene.Animator->GetLayerAnimator()->LayersToUpdate().size(), 1u);
    EXPECT_FLOAT_EQ(scene.Animator->GetLayerAnimator()->LayersToUpdate()[0].TargetWeight, 1.0f);
    // Idle turns the fade round to 0. The checks read entry 0 of the list both times, as layer 1
    // is the one being faded.
    scene.Animator->PlayCustomAnimation(AnimatorParameters::Idle, static_cast<CharacterAnimationLayer>(1));
    EXPECT_FLOAT_EQ(scene.Animator->GetLayerAnimator()->LayersToUpdate()[0].TargetWeight, 0.0f);
    EXPECT_EQ(scene.Current(1), AnimatorParameters::Idle);
    // The controller has two layers, so 7 is out of range. The request is dropped without an error
    // and without growing the layer data.
    scene.Animator->PlayCustomAnimation(WAVE, static_cast<CharacterAnimationLayer>(7));
    EXPECT_EQ(scene.Animator->LayersData().size(), 2u);
}

TEST(CharacterAnimatorTest, ClipEventsReportTheActiveState) {
    AnimatorScene scene;
    std::vector<int> reported;
    scene.Animator->AnimationEnded.Add([&](CharacterAnimator*, int hash) { reported.push_back(hash); });
    // Completed events go into the same list with the hash negated, so one comparison checks the
    // kind and the order of the reports.
    scene.Animator->AnimationActionCompleted.Add(
        [&](CharacterAnimator*, int hash) { reported.push_back(-hash); });
    scene.Animator->PlayAnimation(AnimatorParameters::Moving, 0.0f, 0);
    scene.Events->OnAnimationEnded();
    // Moving is still the state of the base layer, yet the next ended event must report Wave from
    // layer 1.
    scene.Animator->PlayAnimation(WAVE, 0.0f, 1);
    scene.Events->OnAnimationEnded();
    eng::AnimationEvent mark;
    mark.FunctionName = "OnAnimationActionCompleted";
    // Sent by function name, the way a clip event arrives, instead of by a direct call; true means
    // the name was recognised.
    EXPECT_TRUE(scene.Events->ReceiveAnimationEvent(mark));
    EXPECT_EQ(reported, (std::vector<int>{AnimatorParameters::Moving, WAVE, -WAVE}));
}

TEST(CharacterDirectionAnimatorTest, IdleAtTheThresholdAndVelocityRates) {
    struct Case {
        float DeltaX;  // forward speed is 5
        int State;
        float VelocityXAfterOneFrame;
    };
    const std::vector<Case> cases = {
        {0.5f, AnimatorParameters::Idle,
         0.1f},  // exactly 0.1: idle; the return rate 6 reaches it in one frame
        {5.0f, AnimatorParameters::Moving, 2.0f / 60.0f},  // 1.0: moving, follows at 2 per second
        {0.0f, AnimatorParameters::Idle, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.DeltaX);
        AnimatorScene scene;
        // The sideways reading is divided by the forward speed: 0.5 / 5 = 0.1 and 5 / 5 = 1. The
        // height of 0.3 must not reach the velocity, which the final check on y confirms.
        scene.Movement->Delta = {c.DeltaX, 0.3f, 0.0f};
        scene.Movement->Speed = c.DeltaX;
        // Starts in Moving, so the rows that expect Idle show a change made during the frame and
        // not the state left by Initialize.
        scene.Animator->PlayAnimation(AnimatorParameters::Moving, 0.0f, 0);
        scene.App.RunFrame();  // 1/60 s
        EXPECT_EQ(scene.Current(), c.State);
        EXPECT_NEAR(scene.Animator->CurrentVelocity().x, c.VelocityXAfterOneFrame, 1e-4f);
        // The engine parameter must hold the smoothed velocity, not the target it is heading for.
        EXPECT_FLOAT_EQ(scene.Engine->GetFloat(AnimatorParameters::VelocityX),
                        scene.Animator->CurrentVelocity().x);
        EXPECT_FLOAT_EQ(scene.Animator->CurrentVelocity().y, 0.0f);
    }
}

}  // namespace
