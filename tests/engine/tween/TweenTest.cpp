/*
 * Drives the shared tween manager by hand with fixed time steps and checks what a tween writes,
 * when it writes and when it ends. A tween reads its start through a getter and writes through a
 * setter, and playback advances only in TweenManager::Update, which the fixture's step helper
 * calls. The fixture also holds the float that most tests animate. Many steps are quarters or
 * halves of a second, which binary floats hold exactly, so results can often be compared with
 * plain equality.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // The manager outlives the fixture, and FloatTo's lambdas point into it, so a tween left
    // running would write to a destroyed object in a later test.
    void TearDown() override { TweenManager::Instance().KillAll(); }

    // A negative unscaled delta means "same as dt", so a test names the second clock only when the
    // two must differ.
    static void Step(int frames = 1, float dt = 0.25f, float unscaled = -1.0f) {
        for (int i = 0; i < frames; ++i) TweenManager::Instance().Update(dt, unscaled < 0 ? dt : unscaled);
    }
    std::shared_ptr<ValueTween<float>> FloatTo(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                 duration);
    }

    float value = 0.0f;
};

TEST_F(TweenTest, AppliesNothingUntilTheNextUpdateThenFollowsTheEase) {
    auto tween = FloatTo(1.0f, 1.0f);
    tween->SetEase(Ease::Linear);
    EXPECT_EQ(value, 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTo(1.0f, 1.0f);
    // Half the duration: 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, ZeroDurationTakesEffectAtTheNextUpdate) {
    bool completed = false;
    FloatTo(5.0f, 0.0f)->OnComplete([&] { completed = true; });
    EXPECT_EQ(value, 0.0f);
    Step(1, 0.0f);
    EXPECT_EQ(value, 5.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    std::vector<std::string> calls;
    auto tween = FloatTo(10.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        calls.push_back("start " + std::to_string(value));
    });
    value = 2.0f;
    Step();  // 0.25 of the delay
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(value, 2.0f);
    value = 6.0f;  // changed during the delay: the tween starts from here
    Step(2);       // delay ends at 0.5; the leftover 0.25 s plays
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "start 6.000000");
    // The start is 6, not the earlier 0 or 2: 6 + (10 - 6) * 0.25 = 7.
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenTest, FromAppliesTheStartValueAtOnce) {
    value = 3.0f;
    auto tween = FloatTo(1.0f, 1.0f);
    tween->From(0.5f).SetEase(Ease::Linear);
    EXPECT_EQ(value, 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.75f);

    value = 4.0f;
    auto back = FloatTo(0.0f, 1.0f);
    back->From().SetEase(Ease::Linear);  // from 0 back to the current 4
    EXPECT_EQ(value, 0.0f);
    // The first tween is only halfway and still writes value during two of these four steps; it
    // has ended before the fourth, so the 4 stands.
    Step(4);
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, LoopKindsAtAFixedStep) {
    struct Case {
        LoopType type;
        std::vector<float> values;
    };
    // At t = 1 the first loop ends and the types part: Restart already shows the start of loop
    // two, Yoyo turns back at the end value, Incremental carries on from it. The last entry is
    // where loop two ends: 1, 0 and 2.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}},
        {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}},
        {LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f}},
    };
    for (const Case& c : cases) {
        value = 0.0f;
        auto tween = FloatTo(1.0f, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(2, c.type);
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            Step(1, 0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.values) << static_cast<int>(c.type);
        EXPECT_TRUE(tween->IsComplete());
        EXPECT_EQ(tween->CompletedLoops(), 2);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilled) {
    int completions = 0;
    auto tween = FloatTo(1.0f, 0.5f);
    tween->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Step(100);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(completions, 0);
    // Killing with true completes first, so even an endless tween reports completion once.
    tween->Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    auto scaled = FloatTo(1.0f, 1.0f);
    scaled->SetEase(Ease::Linear);
    float real = 0.0f;
    auto unscaled = Tweens::To<float>([&] { return real; }, [&](const float& v) { real = v; }, 1.0f, 1.0f);
    unscaled->SetEase(Ease::Linear).SetRealTime();
    Step(2, 0.0f, 0.25f);  // time scale 0: scaled delta 0
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST_F(TweenTest, PauseAndPlay) {
    auto tween = FloatTo(1.0f, 1.0f);
    tween->SetEase(Ease::Linear);
    Step();
    tween->Pause();
    Step(3);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween->Play();
    Step();
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    int a = 0, b = 0, other = 0;
    float x = 0.0f, y = 0.0f;
    // Both keys hold 0, yet killing by one leaves the other's tween running: targets are matched
    // by address, not by value.
    const int key = 0;
    const int otherKey = 0;
    Tweens::To<float>([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 1.0f)
        ->SetTarget(&key)
        .OnComplete([&] { ++a; });
    Tweens::To<float>([&] { return y; }, [&](const float& v) { y = v; }, 1.0f, 1.0f)
        ->SetTarget(&key)
        .OnComplete([&] { ++b; });
    FloatTo(1.0f, 1.0f)->SetTarget(&otherKey).OnComplete([&] { ++other; });
    Step();

    EXPECT_EQ(Tweens::Kill(&key, false), 2);
    EXPECT_EQ(a + b, 0);
    Step(10);
    EXPECT_LT(x, 1.0f);
    EXPECT_EQ(other, 1);

    // No update runs before this tween is killed, so completing it must itself write the end value
    // 9.
    Tweens::To<float>([&] { return x; }, [&](const float& v) { x = v; }, 9.0f, 1.0f)
        ->SetTarget(&key)
        .OnComplete([&] { ++a; });
    EXPECT_EQ(Tweens::Kill(&key, true), 1);
    EXPECT_EQ(x, 9.0f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenTest, ADeadOwnerStopsTheTweenWithoutTouchingItsTarget) {
    auto owner = std::make_shared<bool>(true);
    int writes = 0;
    // The link is asked whether the owner still lives; once it says false, the next update drops
    // the tween without calling the setter.
    Tweens::To<float>([] { return 0.0f; }, [&](const float&) { ++writes; }, 1.0f, 1.0f)->SetLink([owner] {
        return *owner;
    });
    Step();
    EXPECT_EQ(writes, 1);
    *owner = false;
    Step(3);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    std::shared_ptr<Tween> second;
    auto first = FloatTo(1.0f, 0.5f);
    first->OnUpdate([&] {
        // This runs inside Update, while the manager is working through its tweens. A quarter
        // second was left, so only this Kill can end the tween.
        first->Kill();
        second = FloatTo(2.0f, 0.0f);
    });
    Step();
    EXPECT_FALSE(first->IsActive());
    ASSERT_TRUE(second);
    EXPECT_NE(value, 2.0f);  // created during the update: first played at the next one
    Step();
    EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    LogCapture log;
    auto bad = FloatTo(1.0f, 1.0f);
    bad->OnUpdate([] { throw std::runtime_error("boom"); });
    float other = 0.0f;
    Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f);
    // The exception has to be caught for each tween on its own, so that the same update still
    // moves the other one.
    Step();
    EXPECT_FALSE(bad->IsActive());
    EXPECT_GT(other, 0.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "Tween callback failed: boom"));
}

TEST_F(TweenTest, AdditiveTweensAddUp) {
    auto a = FloatTo(1.0f, 1.0f);
    // Relative makes the end an offset from the start; additive makes each tween add its change
    // instead of writing an absolute value. Without that, one would overwrite the other and the
    // sum 1 + 2 would be lost.
    a->SetAdditive().SetRelative().SetEase(Ease::Linear);
    auto b = FloatTo(2.0f, 1.0f);
    b->SetAdditive().SetRelative().SetEase(Ease::Linear);
    Step(4);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTest, CurveEase) {
    auto tween = FloatTo(1.0f, 1.0f);
    tween->SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    Step();
    EXPECT_EQ(value, 0.0f);
    Step();
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, JumpLandsOnItsEndAndShakeReturnsToItsStart) {
    glm::vec3 position(0.0f);
    float highest = 0.0f;
    Tweens::Jump([&] { return position; }, [&](const glm::vec3& p) { position = p; }, glm::vec3(4, 0, 0),
                 2.0f, 2, 1.0f)
        ->SetEase(Ease::Linear)
        .OnUpdate([&] { highest = std::max(highest, position.y); });
    // Two hops in one second last 0.5 s each, so 0.125 s is a quarter of a hop: on a parabola of
    // height 2 that is 4 * 2 * 0.25 * 0.75 = 1.5.
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(position.y, 1.5f);  // a quarter of the first hop
    Step(7, 0.125f);
    EXPECT_EQ(position, glm::vec3(4, 0, 0));
    EXPECT_FLOAT_EQ(highest, 2.0f);

    glm::vec3 scale(1.0f);
    bool moved = false;
    Tweens::Shake([&] { return scale; }, [&](const glm::vec3& s) { scale = s; }, 1.0f, glm::vec3(0.5f))
        ->OnUpdate([&] { moved = moved || scale != glm::vec3(1.0f); });
    Step(4);
    EXPECT_TRUE(moved);
    EXPECT_EQ(scale, glm::vec3(1.0f));
}

TEST_F(TweenTest, QuaternionTweensTakeTheShortestPath) {
    glm::quat rotation = glm::angleAxis(glm::radians(350.0f), glm::vec3(0, 0, 1));
    const glm::quat end = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 0, 1));
    Tweens::To<glm::quat>([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, end, 1.0f)
        ->SetEase(Ease::Linear);
    // The two quaternions have a negative dot product (cos 170 degrees), so blending them as they
    // are would take the long way. On the short way, halfway from 350 to 370 is 360, which is 0.
    Step(2);
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 0.0f, 1e-2f);  // through 0, not through 180
}

TEST_F(TweenTest, AwaitingCompletionFromATask) {
    auto tween = FloatTo(1.0f, 0.5f);
    Task<> done = tween->AwaitCompletion();
    EXPECT_FALSE(done.IsCompleted());
    Step();
    EXPECT_FALSE(done.IsCompleted());
    Step();
    EXPECT_TRUE(done.IsCompleted());

    // A kill without completing must release the waiter too, or the awaiting task would hang.
    // Waiting on a tween that has already ended is over at once.
    auto killed = FloatTo(1.0f, 5.0f);
    Task<> released = killed->AwaitCompletion();
    killed->Kill();
    EXPECT_TRUE(released.IsCompleted());
    EXPECT_TRUE(killed->AwaitCompletion().IsCompleted());
    EXPECT_TRUE(killed->WaitForCompletion().Predicate());
}

}  // namespace
}  // namespace eng
