/*
 * Starts coroutines on a component, runs the application frame by frame and checks on which frame
 * each step happens. A routine runs to its first co_yield inside StartRoutine. Later steps run as
 * the yielded waits end, mostly within RunFrame. Steps append name@frame entries to a shared
 * trace, so one comparison checks both order and timing. The frame count is 0 until the first
 * RunFrame, and 60 frames make one second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

struct Host : Component {};

// The members are public because the coroutine lambdas reach them through a Routines pointer,
// which protected access from a derived test class would not allow.
class Routines : public ::testing::Test {
public:
    // Declared before app and so destroyed after it: routines hold references to this vector while
    // the application is torn down.
    std::vector<std::string> trace;
    Application app;
    Host* host = nullptr;
    void SetUp() override { host = GameObject::Create("host")->AddComponent<Host>(); }
    std::string Stamp(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }
};

Routine Steps(std::vector<std::string>& trace) {
    trace.push_back("first@" + std::to_string(Time::FrameCount()));
    co_yield nullptr;
    trace.push_back("frame@" + std::to_string(Time::FrameCount()));
    co_yield WaitForSeconds{0.5f};
    trace.push_back("scaled@" + std::to_string(Time::FrameCount()));
    co_yield WaitForSecondsRealtime{0.25f};
    trace.push_back("real@" + std::to_string(Time::FrameCount()));
}

// Never returns, so a run ends only when something outside stops it. The name is taken by value
// because the frame outlives the caller's argument, while trace must outlive the routine.
Routine Ticker(std::vector<std::string>& trace, std::string name) {
    for (;;) {
        trace.push_back(name + "@" + std::to_string(Time::FrameCount()));
        co_yield nullptr;
    }
}

}  // namespace

TEST_F(Routines, FirstStepRunsInsideStartThenWaitsAtTheFixedStep) {
    // No frame has run yet, so the first entry is stamped 0.
    RoutineHandle handle = host->StartRoutine(Steps(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"first@0"}));
    app.RunFrames(60);
    // 0.5 s from frame 1 is frame 31; 0.25 s of real time later is frame 46.
    EXPECT_EQ(trace, (std::vector<std::string>{"first@0", "frame@1", "scaled@31", "real@46"}));
    EXPECT_FALSE(handle.IsRunning());
    // A handle stays valid after its routine has finished; only IsRunning tells the two states
    // apart.
    EXPECT_TRUE(handle.IsValid());
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZeroButRealWaitsRun) {
    Time::SetTimeScale(0);
    // The lambda takes the trace as a parameter instead of capturing it. Captures live in the
    // closure, which is gone after this statement, while parameters are kept in the coroutine
    // frame.
    host->StartRoutine([](std::vector<std::string>& t) -> Routine {
        co_yield WaitForSeconds{0.1f};
        t.push_back("scaled");
    }(trace));
    host->StartRoutine([](std::vector<std::string>& t) -> Routine {
        co_yield WaitForSecondsRealtime{0.1f};
        t.push_back("real");
    }(trace));
    // 30 frames are 0.5 s of real time, well past the 0.1 s that both routines ask for.
    app.RunFrames(30);
    EXPECT_EQ(trace, (std::vector<std::string>{"real"}));
}

TEST_F(Routines, StopByHandleAndStopAll) {
    RoutineHandle a = host->StartRoutine(Ticker(trace, "a"));
    RoutineHandle b = host->StartRoutine(Ticker(trace, "b"));
    app.RunFrame();
    host->StopRoutine(a);
    app.RunFrame();
    host->StopAllRoutines();
    app.RunFrame();
    // Both tick at the start and on frame 1, b alone ticks on frame 2 after a is stopped, and
    // nothing ticks on frame 3.
    EXPECT_EQ(trace, (std::vector<std::string>{"a@0", "b@0", "a@1", "b@1", "b@2"}));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

TEST_F(Routines, RestartAfterStopContinuesWithoutRepeatingThePendingWait) {
    // Kept in a local so that the same coroutine, with its position, can be handed to StartRoutine
    // again.
    Routine routine = [](std::vector<std::string>& t) -> Routine {
        t.push_back("before");
        co_yield WaitForSeconds{10};
        t.push_back("after@" + std::to_string(Time::FrameCount()));
    }(trace);
    RoutineHandle first = host->StartRoutine(routine);
    app.RunFrames(2);
    host->StopRoutine(first);
    // Starting again resumes the body inside this call, on frame 2, although nearly all of the 10
    // s wait was left.
    host->StartRoutine(routine);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after@2"}));
    EXPECT_TRUE(routine.IsDone());
    EXPECT_FALSE(host->StartRoutine(routine).IsRunning());  // a finished routine ends at once
}

TEST_F(Routines, StartingARunningRoutineAgainStopsTheEarlierRun) {
    Routine ticker = Ticker(trace, "t");
    RoutineHandle first = host->StartRoutine(ticker);
    // The second start steps the coroutine at once, which gives the second t@0. Only one t@1
    // follows, because the earlier run no longer drives it.
    RoutineHandle second = host->StartRoutine(ticker);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    app.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"t@0", "t@0", "t@1"}));
}

TEST_F(Routines, WaitsForANestedRoutineAndForAnotherHandle) {
    host->StartRoutine([](Routines* self) -> Routine {
        co_yield [](Routines* s) -> Routine {
            s->trace.push_back(s->Stamp("child"));
            co_yield WaitForSeconds{0.05f};  // three frames
            s->trace.push_back(s->Stamp("child end"));
        }(self);
        // The parent goes on in the same frame in which its child ends, so both are stamped 3.
        self->trace.push_back(self->Stamp("parent"));
        // Started on frame 3 from within a running routine; its two empty yields end on frames 4
        // and 5, and the waiting parent continues on 5 too.
        RoutineHandle other = self->host->StartRoutine([](Routines* s) -> Routine {
            co_yield nullptr;
            co_yield nullptr;
            s->trace.push_back(s->Stamp("other end"));
        }(self));
        co_yield other;
        self->trace.push_back(self->Stamp("parent end"));
    }(this));
    app.RunFrames(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"child@0", "child end@3", "parent@3", "other end@5",
                                               "parent end@5"}));
}

TEST_F(Routines, WaitsForAConditionAndForATask) {
    bool ready = false;
    TaskCompletionSource<int> request;
    host->StartRoutine([](Routines* s, bool& flag, Task<int> task) -> Routine {
        // The condition reads the test's own local through the reference, so a change made between
        // frames is seen at the next check.
        co_yield WaitForCondition{[&flag] { return flag; }};
        s->trace.push_back(s->Stamp("condition"));
        co_yield task;
        s->trace.push_back(s->Stamp("task " + std::to_string(task.Result())));
    }(this, ready, request.GetTask()));
    app.RunFrames(2);
    // Frames 1 and 2 found the flag false, so the condition is first met on frame 3.
    ready = true;
    app.RunFrames(2);
    // No frame runs after this call, yet the task entry is expected: the routine resumes inside
    // SetResult, with the frame count still 4.
    request.SetResult(9);
    EXPECT_EQ(trace, (std::vector<std::string>{"condition@3", "task 9@4"}));
}

TEST_F(Routines, DeactivatingOrDestroyingTheObjectEndsItsRoutines) {
    RoutineHandle handle = host->StartRoutine(Ticker(trace, "t"));
    app.RunFrame();
    host->GetGameObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    app.RunFrame();
    // Activating the object again does not revive the routine, so frame 3 adds no entry.
    host->GetGameObject().SetActive(true);
    app.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"t@0", "t@1"}));

    LogCapture log;
    host->GetGameObject().SetActive(false);
    // On an inactive object the start is refused with an invalid handle and one logged error.
    EXPECT_FALSE(host->StartRoutine(Ticker(trace, "x")).IsValid());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    host->GetGameObject().SetActive(true);

    RoutineHandle again = host->StartRoutine(Ticker(trace, "d"));
    Destroy(host);
    app.RunFrame();
    EXPECT_FALSE(again.IsRunning());
    app.RunFrame();
    EXPECT_EQ(trace.back(), "d@4");  // it lives out the frame of its Destroy call
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutinesRunning) {
    host->StartRoutine(Ticker(trace, "t"));
    // Only the object's active state ends routines, not the enabled flag of the component.
    host->SetEnabled(false);
    app.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"t@0", "t@1"}));
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    LogCapture log;
    RoutineHandle handle = host->StartRoutine([]() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("step failed");
    }());
    // The exception is thrown on frame 1 and does not leave RunFrame; it becomes a log entry that
    // names the object.
    app.RunFrame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains(LogType::Exception, "Exception in a routine of 'host': step failed"));
}
