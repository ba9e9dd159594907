/*
 * Drives the Application frame by frame and checks the order of phases, the fixed physics step,
 * time scaling, run limits, startup hooks and focus or pause messages. Components, phase hooks and
 * a coroutine append to one shared trace, which is then compared with the expected sequence. The
 * time tests use the headless clock, whose step does not depend on the machine, so exact frame
 * counts and times can be asserted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskWaits.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

// Shared by the tests of this file, so a test that reads it has to clear it first.
std::vector<std::string> g_trace;

struct Recorder : Component {
    void Start() override { g_trace.push_back("Start"); }
    void Update() override { g_trace.push_back("Update"); }
    void FixedUpdate() override { g_trace.push_back("FixedUpdate"); }
    void LateUpdate() override { g_trace.push_back("LateUpdate"); }
    void OnDestroy() override { g_trace.push_back("OnDestroy"); }
};

// Suspends once and records its name on resumption, which shows in which phase waiting tasks
// continue.
Task<> WaitAFrame() {
    co_await Yield();
    g_trace.push_back("Task");
}

}  // namespace

TEST(FrameLoop, RunsThePhasesInTheirOrder) {
    g_trace.clear();
    Application app;
    // A hook runs after the phase's own work, so each hook entry in the trace closes the entries
    // of its phase.
    for (FramePhase phase :
         {FramePhase::PlatformEvents, FramePhase::Physics, FramePhase::Update, FramePhase::Tasks,
          FramePhase::Tweens, FramePhase::LateUpdate, FramePhase::Render, FramePhase::EndOfFrame})
        app.AddPhaseHook(phase, [phase] { g_trace.push_back(std::string("hook:") + FramePhaseName(phase)); });
    // This component gets its Start in the first frame, so that the second frame can show an
    // already running component beside a fresh one.
    GameObject::Create("running")->AddComponent<Recorder>();
    // 1/60 s frames with a 1/60 s fixed step: one physics step per frame.
    Time::Mutable().FixedDeltaTime = 1.0f / 60.0f;
    app.RunFrame();
    // Drops the entries of the first frame; the comparison covers the second one alone.
    g_trace.clear();

    GameObject* fresh = GameObject::Create("fresh");
    fresh->AddComponent<Recorder>();
    WaitAFrame().Forget();
    Destroy(fresh);  // deferred: everything of this frame still runs first
    app.RunFrame();

    // A component that has not started yet gets no FixedUpdate.
    std::vector<std::string> expected = {
        "hook:PlatformEvents", "FixedUpdate", "hook:Physics", "Start",          "Update",     "Update",
        "hook:Update",         "Task",        "hook:Tasks",   "hook:Tweens",    "LateUpdate", "LateUpdate",
        "hook:LateUpdate",     "hook:Render", "OnDestroy",    "hook:EndOfFrame"};
    // FixedUpdate comes once, from the running object, and Start once, from the fresh one. Update
    // and LateUpdate come twice, once for each. OnDestroy falls after Render and before the
    // EndOfFrame hook, which is where the deferred Destroy is carried out.
    EXPECT_EQ(g_trace, expected);
}

TEST(FrameLoop, StepsPhysicsAtTheFixedStepOfScaledTime) {
    Application app;
    int steps = 0;
    app.AddPhaseHook(FramePhase::Physics, [&] {
        ++steps;
        // Inside the physics phase DeltaTime reports the fixed step, not the frame time.
        EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    });
    app.RunFrames(60);  // one second of 1/60 s frames
    // One second divided by the 0.02 s step gives 50.
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0);
    app.RunFrames(60);
    // With a time scale of 0 no scaled time builds up, so no step is due however many frames pass.
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(2);
    app.RunFrames(30);  // half a second, doubled
    // 30 frames of 1/60 s at scale 2 are one scaled second, which adds 50 steps to the earlier 50.
    EXPECT_EQ(steps, 100);
}

TEST(FrameLoop, HeadlessTimeIsFixedAndRepeatable) {
    LaunchOptions options = Application::HeadlessOptions();
    // A quarter of a second is exact in binary, so the sums below carry no rounding error.
    options.FixedDt = 0.25;
    Application app(options);
    app.RunFrames(4);
    EXPECT_EQ(Time::FrameCount(), 4);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 1.0);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.0);
    Time::SetTimeScale(0.5f);
    app.RunFrame();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    // Four frames at scale 1 give 1.0, and the fifth adds 0.25 * 0.5 = 0.125.
    EXPECT_DOUBLE_EQ(Time::ScaledTime(), 1.125);
}

// Each block has its own Application, destroyed before the next is made, and the frame count
// starts again with it.
TEST(FrameLoop, RunStopsAtTheFrameOrSecondsLimitAndQuit) {
    {
        LaunchOptions options = Application::HeadlessOptions();
        options.Frames = 7;
        Application app(options);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(Time::FrameCount(), 7);
    }
    {
        LaunchOptions options = Application::HeadlessOptions();
        options.Seconds = 3;
        Application app(options);
        EXPECT_EQ(app.Run(), 0);
        // 3 seconds at the headless rate of 60 frames per second.
        EXPECT_EQ(Time::FrameCount(), 180);
    }
    {
        Application app;
        app.AddPhaseHook(FramePhase::Update, [] {
            // The count already includes the current frame here, and Quit lets no further frame
            // begin, so Run ends with 5.
            if (Time::FrameCount() == 5) Application::Quit();
        });
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(Time::FrameCount(), 5);
    }
}

TEST(FrameLoop, StartupHooksRunAroundTheFirstSceneLoad) {
    g_trace.clear();
    Application app;
    struct Waker : Component {
        void Awake() override { g_trace.push_back("Awake"); }
    };
    SceneManager::RegisterScene(0, "Boot", [](Scene&) { GameObject::Create("boot")->AddComponent<Waker>(); });
    // Registered in the opposite order to the one expected, so the stage and not the order of
    // registration must decide.
    app.AddStartupHook(StartupStage::AfterFirstSceneLoad, [] { g_trace.push_back("after"); });
    app.AddStartupHook(StartupStage::BeforeFirstSceneLoad, [] { g_trace.push_back("before"); });
    app.Boot();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"before", "Awake", "after"}));
    EXPECT_EQ(SceneManager::GetActiveScene().GetBuildIndex(), 0);
}

TEST(FrameLoop, FocusAndPauseReachLiveComponentsOnChange) {
    Application app;
    struct Listener : Component {
        std::vector<std::string> Seen;
        void OnApplicationPause(bool p) override { Seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { Seen.push_back(f ? "focus" : "blur"); }
    };
    auto* listener = GameObject::Create()->AddComponent<Listener>();
    Application::SetFocus(false);
    // Repeating the current state must not send a second message; the expected list holds a single
    // blur.
    Application::SetFocus(false);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocus(true);
    EXPECT_EQ(listener->Seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(Application::IsFocused());
}

TEST(FrameLoop, SmoothedDeltaTimeFollowsTheScaledFrameTimeByAFixedShare) {
    Application app;
    struct Frame {
        double unscaled;
        float timeScale;
        float expectedSmooth;
    };
    // The first frame is taken as it is; each later one closes a fifth of the gap.
    const Frame frames[] = {
        {0.1, 1.0f, 0.1f},
        {0.02, 1.0f, 0.1f + (0.02f - 0.1f) * 0.2f},
        {0.02, 1.0f, 0.084f + (0.02f - 0.084f) * 0.2f},
        {0.02, 0.5f, 0.0712f + (0.01f - 0.0712f) * 0.2f},
        {0.02, 0.0f, 0.05896f * 0.8f},
    };
    // Each value builds on the one before, so the rows must stay in order: 0.1, then 0.084,
    // 0.0712, 0.05896, and at scale 0 a fifth less again. Calling BeginFrame directly allows a
    // different unscaled time per frame.
    for (const Frame& f : frames) {
        Time::SetTimeScale(f.timeScale);
        Time::BeginFrame(f.unscaled);
        EXPECT_NEAR(Time::SmoothDeltaTime(), f.expectedSmooth, 1e-6f) << Time::FrameCount();
        EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(f.unscaled) * f.timeScale);
    }
}
