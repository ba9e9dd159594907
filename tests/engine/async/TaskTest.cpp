/*
 * Checks when tasks start, suspend, resume and end, using real frames of a headless run. A task
 * runs synchronously to its first suspension. Frame waits then resume it during RunFrame, while
 * completion sources, events and cancellation resume it inside the call that triggers them.
 * Results and faults reach whoever awaits the task, and a fault in a forgotten task goes to the
 * log. Coroutines write their findings into locals of the test through references, so those locals
 * must outlive every resumption.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskWaits.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/event/Event.h"

using namespace eng;

namespace {

// Each test gets a new application, so its frame count starts at 0.
class Tasks : public ::testing::Test {
protected:
    Application app;
};

// Records the frame at the start and after each of two yields, so a start on frame n gives n, n+1,
// n+2. The vector is held by reference and must live until the last step.
Task<int> TwoFramesThen(int value, std::vector<std::int64_t>& frames) {
    frames.push_back(Time::FrameCount());
    co_await Yield();
    frames.push_back(Time::FrameCount());
    co_await Yield();
    frames.push_back(Time::FrameCount());
    co_return value;
}

}  // namespace

TEST_F(Tasks, RunsSynchronouslyToTheFirstSuspensionThenOncePerFrame) {
    std::vector<std::int64_t> frames;
    Task<int> task = TwoFramesThen(7, frames);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0}));
    EXPECT_FALSE(task.IsCompleted());
    app.RunFrame();
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1}));
    app.RunFrame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(Tasks, ResumesInTheTaskPhase) {
    // Starts as a phase other than the expected one, so the check fails if the coroutine never
    // resumes.
    FramePhase seen = FramePhase::Render;
    [](FramePhase& phase) -> Task<> {
        co_await Yield();
        phase = Application::CurrentPhase();
    }(seen)
                                 .Forget();
    app.RunFrame();
    EXPECT_EQ(seen, FramePhase::Tasks);
}

TEST_F(Tasks, AYieldScheduledDuringTheTaskPassWaitsForTheNextFrame) {
    std::vector<std::int64_t> frames;
    app.AddPhaseHook(FramePhase::Update, [&] {
        // The flow starts inside the Update phase of frame 1, and its first Yield ends on frame 2
        // instead of later in the same frame.
        if (Time::FrameCount() == 1) TwoFramesThen(1, frames).Forget();
    });
    app.RunFrames(3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST(TaskTiming, DelaysCountScaledOrRealTimeAtTheFixedStep) {
    struct Case {
        float Seconds;
        bool RealTime;
        float TimeScale;
        std::int64_t Frame;
    };
    // At 60 frames per second, 0.5 s at time scale 2 takes 0.25 s of real time, which is frame 15.
    // A zero delay still takes one frame, and real-time delays ignore the scale, even 0.
    for (auto c : {Case{1.0f, false, 1.0f, 60}, Case{0.5f, false, 2.0f, 15}, Case{0.0f, false, 1.0f, 1},
                   Case{1.0f, true, 0.0f, 60}, Case{0.25f, true, 4.0f, 15}}) {
        // One application per case, so the frame count and time scale of the previous case do not
        // carry over.
        Application app;
        Time::SetTimeScale(c.TimeScale);
        std::int64_t doneFrame = -1;
        [](Case cs, std::int64_t& done) -> Task<> {
            co_await Delay(cs.Seconds, cs.RealTime);
            done = Time::FrameCount();
        }(c, doneFrame)
                                               .Forget();
        // The limit of 200 frames turns a delay that never ends into a failed comparison with -1
        // instead of a hang.
        for (int i = 0; i < 200 && doneFrame < 0; ++i) app.RunFrame();
        EXPECT_EQ(doneFrame, c.Frame)
            << c.Seconds << (c.RealTime ? " real" : " scaled") << " x" << c.TimeScale;
    }
}

TEST_F(Tasks, ScaledDelayStandsStillAtTimeScaleZero) {
    Time::SetTimeScale(0);
    Task<> delay = Delay(0.1f);
    app.RunFrames(100);
    EXPECT_FALSE(delay.IsCompleted());
    Time::SetTimeScale(1);
    // None of the 100 frames at scale 0 counted, so the full 0.1 s, six frames, is still to run.
    app.RunFrames(6);
    EXPECT_TRUE(delay.IsCompleted());
}

TEST_F(Tasks, WaitUntilTestsAtOnceThenEveryFrame) {
    bool flag = true;
    EXPECT_TRUE(WaitUntil([&] { return flag; }).IsCompleted());
    flag = false;
    int tests = 0;
    Task<> wait = WaitUntil([&] {
        ++tests;
        return flag;
    });
    app.RunFrames(3);
    // One test inside the WaitUntil call and one in each of the three frames.
    EXPECT_EQ(tests, 4);
    flag = true;
    app.RunFrame();
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskAndKeepsTheOrder) {
    std::vector<std::int64_t> ignore;
    Task<std::vector<int>> all =
        WhenAll(std::vector<Task<int>>{TwoFramesThen(1, ignore), Task<int>::FromResult(2)});
    app.RunFrame();
    EXPECT_FALSE(all.IsCompleted());
    app.RunFrame();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

    // Tasks of different result types can be combined; the outcome then carries no values. The 0.1
    // s delay is the slowest and sets the end at six frames.
    Task<> mixed = WhenAll(Delay(0.1f), Yield(), Task<int>::FromResult(3));
    app.RunFrames(5);
    EXPECT_FALSE(mixed.IsCompleted());
    app.RunFrame();
    EXPECT_TRUE(mixed.IsCompleted());
}

TEST_F(Tasks, CancellationEndsTheWaitAtOnceWithOperationCanceled) {
    CancellationTokenSource source;
    bool after = false;
    // The token is a by-value parameter, so the coroutine frame keeps its own copy across the
    // suspension.
    Task<> task = [](CancellationToken token, bool& reached) -> Task<> {
        co_await Delay(10.0f, false, token);
        reached = true;
    }(source.Token(), after);
    app.RunFrame();
    source.Cancel();
    // No frame has run since Cancel: the exception has already passed through the co_await, and
    // the outer task counts as canceled, not faulted.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(after);
    EXPECT_THROW(task.Result(), OperationCanceledException);
    app.RunFrames(3);  // the dropped wait does not resume anything
    // With a token that is already canceled, the wait is over before any frame runs.
    Task<> already = Yield(source.Token());
    EXPECT_TRUE(already.IsCanceled());
}

TEST_F(Tasks, ForgottenFaultIsLoggedAsUnobserved) {
    LogCapture log;
    []() -> Task<> {
        co_await Yield();
        throw std::runtime_error("late failure");
    }()
                .Forget();
    // The task is still suspended here, so there is no fault to report until frame 1.
    EXPECT_TRUE(log.Entries().empty());
    app.RunFrame();
    EXPECT_TRUE(log.Contains(LogType::Exception, "Unobserved task exception: late failure"));
}

TEST_F(Tasks, AwaitedFaultPropagatesToTheAwaiter) {
    LogCapture log;
    std::string caught;
    [](std::string& out) -> Task<> {
        try {
            // The fault of the inner task is rethrown at this co_await, where an ordinary catch
            // handles it. It therefore counts as observed.
            co_await []() -> Task<int> {
                co_await Yield();
                throw std::runtime_error("inner");
            }();
        } catch (const std::exception& e) {
            out = e.what();
        }
    }(caught)
                                .Forget();
    app.RunFrame();
    EXPECT_EQ(caught, "inner");
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST_F(Tasks, CompletionSourceResumesAwaitersInline) {
    TaskCompletionSource<std::string> source;
    std::vector<std::string> seen;
    auto waiter = [](Task<std::string> t, std::vector<std::string>& out) -> Task<> {
        out.push_back(co_await t);
    };
    waiter(source.GetTask(), seen).Forget();
    waiter(source.GetTask(), seen).Forget();
    EXPECT_TRUE(seen.empty());
    // Both waiters resume before this returns, without a frame. Several tasks may be taken from
    // one source, and all get the same result.
    EXPECT_TRUE(source.TrySetResult("done"));
    EXPECT_EQ(seen, (std::vector<std::string>{"done", "done"}));
    // The first result stands: TrySetResult reports a later one as refused, while SetResult
    // throws.
    EXPECT_FALSE(source.TrySetResult("again"));
    EXPECT_THROW(source.SetResult("again"), std::logic_error);
}

TEST_F(Tasks, AwaitingAnEventYieldsItsNextRaising) {
    Event<bool> closed;
    closed.Invoke(true);  // before the wait: does not count
    Task<bool> first = closed.Next();
    Task<bool> second = closed.Next();
    EXPECT_FALSE(first.IsCompleted());
    // One raising completes both waits with false, not with the earlier true, and each wait
    // removes its listener afterwards.
    closed.Invoke(false);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(closed.ListenerCount(), 0u);

    Event<> plain;
    Task<> wait = plain.Next();
    plain.Invoke();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());

    struct Payload {
        int Value;
    };
    Event<std::shared_ptr<Payload>> carrying;
    auto payload = std::make_shared<Payload>(Payload{5});
    Task<std::shared_ptr<Payload>> got = carrying.Next();
    carrying.Invoke(payload);
    EXPECT_EQ(got.Result().get(), payload.get());  // the very object, not a copy
}

TEST_F(Tasks, AFlowWaitingOnAnEventThatGoesAwayIsReleasedAtTheNextPass) {
    // Lives in the coroutine frame, so its destructor shows the moment at which the suspended
    // frame is destroyed.
    struct Guard {
        bool* Released;
        ~Guard() { *Released = true; }
    };
    bool released = false;
    auto event = std::make_unique<Event<>>();
    [](Event<>& e, bool* flag) -> Task<> {
        Guard guard{flag};
        co_await e.Next();
    }(*event, &released)
                                      .Forget();
    event.reset();           // the wait can never complete now
    EXPECT_FALSE(released);  // not torn down inside the event's destruction
    app.RunFrame();
    EXPECT_TRUE(released);
}

TEST_F(Tasks, PendingTasksAreReleasedAtShutdown) {
    // Nothing leaks when the run ends with tasks still waiting (checked under the sanitizers).
    std::vector<std::int64_t> frames;
    TwoFramesThen(1, frames).Forget();
    TaskCompletionSource<int> never;
    [](Task<int> t) -> Task<> { co_await t; }(never.GetTask()).Forget();
    // Called explicitly while frames and never are still in scope, because a waiting coroutine
    // holds a reference to frames.
    app.Shutdown();
    SUCCEED();
}
