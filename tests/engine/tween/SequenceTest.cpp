/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline. No application runs:
 * Step advances the global TweenManager by hand, usually 0.1 s at a time. The tweens read and
 * write the fixture's value through lambdas, and callbacks leave their names in calls, so each
 * test can compare both with the expected timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // The manager outlives each fixture, and tweens made by To hold a pointer to it. One left
    // running would write into a destroyed object during a later test.
    void TearDown() override { TweenManager::Instance().KillAll(); }

    static void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) TweenManager::Instance().Update(dt, dt);
    }
    // The start is not passed in but read through the getter when the tween starts. Linear easing
    // makes the expected values plain proportions of the elapsed time.
    std::shared_ptr<ValueTween<float>> To(float end, float duration) {
        auto tween =
            Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }

    float value = 0.0f;
    std::vector<std::string> calls;
};

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherFromWhereTheLastEnded) {
    value = 1.0f;
    auto sequence = Tweens::NewSequence();
    sequence->Append(To(1.1f, 0.2f)).Append(To(1.0f, 0.2f));
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.4f);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Step();
        seen.push_back(value);
    }
    // The first tween goes from 1.0 to 1.1 and the second back to 1.0, each passing 1.05 halfway.
    // Had the second taken its start when it was created, it would have stayed at 1.0.
    EXPECT_NEAR(seen[0], 1.05f, 1e-5f);
    EXPECT_NEAR(seen[1], 1.1f, 1e-5f);
    EXPECT_NEAR(seen[2], 1.05f, 1e-5f);
    EXPECT_NEAR(seen[3], 1.0f, 1e-5f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, NestedTweensAreDrivenOnlyByTheirSequence) {
    auto sequence = Tweens::NewSequence();
    auto child = To(1.0f, 1.0f);
    sequence->Append(child);
    EXPECT_TRUE(child->IsNested());
    Step();
    EXPECT_NEAR(value, 0.1f, 1e-5f);  // advanced once, by the sequence
    // Neither tween has a target, and a null target must not match them.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    // A tween belongs to one sequence at most, so a second owner is refused.
    EXPECT_THROW(Tweens::NewSequence()->Append(child), std::logic_error);
}

TEST_F(SequenceTest, JoinInsertIntervalAndCallbacksAtTheirTimes) {
    float other = 0.0f;
    // The first callback takes no time, so the tween covers 0 to 0.4 and the joined one starts
    // with it and ends at 0.2. The interval moves the end to 0.6, where the next callback lands.
    // InsertCallback takes an absolute time and does not lengthen the timeline.
    auto sequence = Tweens::NewSequence();
    sequence->AppendCallback([&] { calls.push_back("at 0"); })
        .Append(To(1.0f, 0.4f))
        .Join(Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 2.0f, 0.2f))
        .AppendInterval(0.2f)
        .AppendCallback([&] { calls.push_back("at 0.6"); })
        .InsertCallback(0.2f, [&] { calls.push_back("at 0.2"); });
    sequence->OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.6f);

    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0", "at 0.2"}));
    EXPECT_EQ(other, 2.0f);  // the joined tween ran beside the first
    Step(4);
    // Six steps reach 0.6, where the last callback runs before the completion handler.
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0", "at 0.2", "at 0.6", "complete"}));
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(SequenceTest, ALargeStepStillPassesEveryCallbackAndEndValue) {
    auto sequence = Tweens::NewSequence();
    sequence->Append(To(1.0f, 0.3f))
        .AppendCallback([&] { calls.push_back("middle"); })
        .Append(To(5.0f, 0.3f));
    // One step of 10 s jumps over the whole 0.6 s timeline, yet the callback still runs and both
    // tweens reach their ends in turn.
    Step(1, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle"}));
    EXPECT_EQ(value, 5.0f);
}

TEST_F(SequenceTest, RestartLoopsForEverRewindTheirTweens) {
    // A pump: out to 2, hold, back to 1, restarted for ever.
    value = 1.0f;
    auto sequence = Tweens::NewSequence();
    sequence->Append(To(2.0f, 0.2f)).AppendInterval(0.2f).Append(To(1.0f, 0.2f)).SetLoops(-1);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Step();
        seen.push_back(value);
    }
    // One loop takes six steps: two out, two holding, two back. The seventh gives 1.5 again
    // because the first tween starts over from 1.
    const std::vector<float> expected{1.5f, 2.0f, 2.0f, 2.0f, 1.5f, 1.0f, 1.5f, 2.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
    EXPECT_TRUE(sequence->IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    auto sequence = Tweens::NewSequence();
    sequence->Append(To(1.0f, 0.2f)).SetLoops(2, LoopType::Yoyo);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Step();
        seen.push_back(value);
    }
    // The second loop runs the same 0.2 s in reverse and ends at the starting value 0.
    const std::vector<float> expected{0.5f, 1.0f, 0.5f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
}

TEST_F(SequenceTest, KillingASequenceEndsItsChildrenAndReleasesTheirAwaiters) {
    auto sequence = Tweens::NewSequence();
    auto child = To(1.0f, 1.0f);
    sequence->Append(child);
    // Awaits the child, not the sequence. The child is killed after 0.1 of its 1 s, so the task
    // must finish even though the tween never reached its end.
    Task<> done = child->AwaitCompletion();
    Step();
    sequence->Kill();
    EXPECT_FALSE(child->IsActive());
    EXPECT_TRUE(done.IsCompleted());
    const float stopped = value;
    Step(20);
    EXPECT_EQ(value, stopped);
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestOfTheTimeline) {
    auto sequence = Tweens::NewSequence();
    sequence->Append(To(1.0f, 1.0f)).AppendCallback([&] { calls.push_back("end"); }).SetTarget(this);
    Step();
    // Only the sequence carries this target, so the count is 1 and its child is not counted. The
    // remaining 0.9 s and the callback run inside the call.
    EXPECT_EQ(Tweens::Kill(this, true), 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, MisuseIsReported) {
    auto sequence = Tweens::NewSequence();
    auto endless = To(1.0f, 1.0f);
    // An endless child would have no end time, so nothing could be placed after it.
    endless->SetLoops(-1);
    EXPECT_THROW(sequence->Append(endless), std::invalid_argument);
    EXPECT_THROW(sequence->Append(nullptr), std::invalid_argument);
    Step();
    // A timeline can be extended only before its first update.
    EXPECT_THROW(sequence->AppendInterval(1.0f), std::logic_error);
}

TEST_F(SequenceTest, DelayedCallFiresOnceAfterItsDelay) {
    int fired = 0;
    // 0.25 s falls between the second step (0.2) and the third (0.3), so the call is due in the
    // third.
    Tweens::DelayedCall(0.25f, [&] { ++fired; });
    Step(2);
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 1);
    Step(5);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace eng
