/*
 * Runs transform tweens inside a real headless Application, so that their place in the frame,
 * their tie to game objects and their clean-up at shutdown are tested together. Each frame lasts a
 * fixed quarter second, which turns RunFrames(n) into a known time and lets the expected positions
 * and angles be worked out by hand. Tweens reach the global TweenManager, and the application's
 * frames advance them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

// A quarter has an exact binary form, so four frames add up to exactly one second without rounding
// drift.
eng::LaunchOptions QuarterSecondFrames() {
    LaunchOptions options = Application::HeadlessOptions();
    options.FixedDt = 0.25;
    return options;
}

// Records where its transform stands in Update (before tweens) and LateUpdate (after them).
struct Probe : Component {
    // Must be set before the first frame, because both callbacks dereference it unchecked.
    std::vector<std::string>* trace = nullptr;
    std::function<void()> onFirstUpdate;
    void Update() override {
        if (onFirstUpdate) {
            // Moved out and cleared before the call, so it runs once and the running function is
            // not the stored one.
            auto call = std::move(onFirstUpdate);
            onFirstUpdate = nullptr;
            call();
        }
        trace->push_back("update " + std::to_string(GetTransform().GetPosition().x));
    }
    void LateUpdate() override { trace->push_back("late " + std::to_string(GetTransform().GetPosition().x)); }
};

class TransformTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("moved");
        transform = &object->GetTransform();
    }
    // Constructed with the fixture and so before SetUp, which needs it to create the object.
    // object and transform are plain pointers that own nothing.
    Application app{QuarterSecondFrames()};
    GameObject* object = nullptr;
    Transform* transform = nullptr;
};

TEST_F(TransformTweensTest, TweensApplyInTheTweenPhaseOfTheFrame) {
    std::vector<std::string> trace;
    auto* probe = object->AddComponent<Probe>();
    probe->trace = &trace;
    probe->onFirstUpdate = [&] {
        TransformTweens::Move(*transform, glm::vec3(1, 0, 0), 1.0f)->SetEase(Ease::Linear);
    };
    app.RunFrames(2);
    // The tween is created during the first Update and already moves in that same frame: Update
    // sees 0, LateUpdate sees 0.25. The next Update still sees 0.25, since tweens run after it.
    EXPECT_EQ(trace, (std::vector<std::string>{"update 0.000000", "late 0.250000", "update 0.250000",
                                               "late 0.500000"}));
}

TEST_F(TransformTweensTest, MoveScaleAndKillByTransform) {
    TransformTweens::MoveLocal(*transform, glm::vec3(0, 2, 0), 0.5f)->SetEase(Ease::Linear);
    TransformTweens::Scale(*transform, 3.0f, 0.5f)->SetEase(Ease::Linear);
    app.RunFrames(1);
    // One frame is half of 0.5 s: the position is halfway from 0 to 2, the scale halfway from 1 to
    // 3.
    EXPECT_EQ(transform->GetLocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(transform->GetLocalScale(), glm::vec3(2.0f));
    // Transform tweens use the transform as their target, so one call ends both. They stop where
    // they are, which the position check after four more frames confirms.
    EXPECT_EQ(Tweens::Kill(transform), 2);
    app.RunFrames(4);
    EXPECT_EQ(transform->GetLocalPosition(), glm::vec3(0, 1, 0));
}

TEST_F(TransformTweensTest, RotationBeyond360AndIncrementalSpin) {
    // A full turn to -360 on z, restarted for ever: the angle passes -90 after a quarter.
    TransformTweens::RotateLocal(*transform, glm::vec3(0, 0, -360), 1.0f, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear)
        .SetLoops(-1);
    app.RunFrames(1);
    // Euler angles are read back in the range from 0 to 360, so -90 appears as 270.
    EXPECT_NEAR(transform->GetLocalEulerAngles().z, 270.0f, 1e-3f);

    GameObject* spinner = GameObject::Create("spinner");
    Transform& spin = spinner->GetTransform();
    TransformTweens::RotateLocal(spin, glm::vec3(0, 0, 100), 1.0f, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    app.RunFrames(6);  // 1.5 s at 100 degrees a second
    // Incremental loops continue from the previous end: 100 + 50 = 150. Restarting loops would
    // show 50.
    EXPECT_NEAR(spin.GetLocalEulerAngles().z, 150.0f, 1e-3f);

    GameObject* shortest = GameObject::Create("shortest");
    shortest->GetTransform().SetEulerAngles(glm::vec3(0, 0, 350));
    TransformTweens::Rotate(shortest->GetTransform(), glm::vec3(0, 0, 10), 1.0f)->SetEase(Ease::Linear);
    app.RunFrames(2);
    // The default mode takes the shorter way from 350 to 10, 20 degrees through 0, and is at 0
    // halfway. Going down through 180 would be the long way round.
    EXPECT_NEAR(shortest->GetTransform().GetEulerAngles().z, 0.0f, 1e-2f);
}

TEST_F(TransformTweensTest, BlendableRotationsAddUp) {
    TransformTweens::BlendableRotateBy(*transform, glm::vec3(0, 90, 0), 1.0f)->SetEase(Ease::Linear);
    TransformTweens::BlendableRotateBy(*transform, glm::vec3(0, 45, 0), 1.0f)->SetEase(Ease::Linear);
    app.RunFrames(4);
    // Each tween adds only its own change, giving 90 + 45. If each set an absolute rotation, one
    // would overwrite the other.
    EXPECT_NEAR(transform->GetEulerAngles().y, 135.0f, 1e-3f);
}

TEST_F(TransformTweensTest, BlendableSpinsKeepTurningThroughRestartLoops) {
    // As a lone tween and inside a looping sequence: 90 degrees a loop, 2.5 loops.
    TransformTweens::BlendableRotateBy(*transform, glm::vec3(0, 90, 0), 1.0f)
        ->SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    // The second object takes the same turn through a sequence, whose loops restart the child
    // instead of the child looping itself.
    GameObject* other = GameObject::Create("other");
    auto turn = TransformTweens::BlendableRotateBy(other->GetTransform(), glm::vec3(0, 90, 0), 1.0f);
    turn->SetEase(Ease::Linear);
    auto sequence = Tweens::NewSequence();
    sequence->Append(turn).SetLoops(-1);
    app.RunFrames(10);
    // Ten frames are 2.5 s, so 2.5 * 90 = 225 degrees. Rewinding at each loop would leave only 45.
    const glm::quat expected = glm::angleAxis(glm::radians(225.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(transform->GetRotation(), expected)), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(other->GetTransform().GetRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(TransformTweensTest, ADestroyedTransformEndsItsTweensUntouched) {
    auto tween = TransformTweens::Move(*transform, glm::vec3(5, 0, 0), 1.0f);
    auto sequence = Tweens::NewSequence();
    // The two children take 1 s each, so the second has not started when the object is destroyed
    // after 0.25 s. Four frames cover only half of the 2 s timeline, so the sequence has no reason
    // to end by itself.
    sequence->Append(TransformTweens::ShakeScale(*transform, 0.5f, 1.0f))
        .Append(TransformTweens::Scale(*transform, 2.0f, 1.0f));
    app.RunFrames(1);
    Destroy(object);
    app.RunFrames(3);  // would crash on the freed transform if touched
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(sequence->IsActive());  // the sequence itself has no owner; its children died
}

TEST_F(TransformTweensTest, RoutinesAndTasksAwaitATween) {
    struct Host : Component {};
    auto* host = object->AddComponent<Host>();
    std::vector<std::string> trace;
    auto tween = TransformTweens::Jump(*transform, glm::vec3(2, 0, 0), 1.0f, 1, 0.5f);
    // Passed as parameters, not captured: a coroutine keeps its parameters in its frame, while
    // captures would die with the temporary lambda. trace is held by reference and must outlive
    // both coroutines.
    host->StartRoutine([](std::shared_ptr<JumpTween> t, std::vector<std::string>& out) -> Routine {
        co_yield t->WaitForCompletion();
        out.push_back("routine@" + std::to_string(Time::FrameCount()));
    }(tween, trace));
    [](std::shared_ptr<JumpTween> t, std::vector<std::string>& out) -> Task<> {
        co_await t->AwaitCompletion();
        out.push_back("task@" + std::to_string(Time::FrameCount()));
    }(tween, trace)
                                                                           .Forget();
    app.RunFrames(4);
    EXPECT_EQ(transform->GetPosition(), glm::vec3(2, 0, 0));
    // The 0.5 s jump ends in the second frame. The task resumes within that frame, the routine
    // only in the next one.
    EXPECT_EQ(trace, (std::vector<std::string>{"task@2", "routine@3"}));
}

TEST_F(TransformTweensTest, QuitKillsEveryTween) {
    // Ten seconds is far longer than the test runs, so only the shutdown can end the tween.
    TransformTweens::Move(*transform, glm::vec3(1, 0, 0), 10.0f);
    // A count of exactly 1 also shows that no tween from an earlier test is left in the shared
    // manager.
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1u);
    app.Shutdown();
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

}  // namespace
}  // namespace eng
