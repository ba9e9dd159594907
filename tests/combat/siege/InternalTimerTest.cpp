/*
 * Counts frames against a one-shot timer. A set timer adds up frame time, calls its action once on
 * the frame that reaches the target, and then stops working. A pause keeps the time already spent,
 * while setting the timer again starts from zero and drops the old action. An action may itself
 * set the next timer, which chained phases depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/siege/InternalTimer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace {

// A headless frame loop at 1/64 s a frame, so elapsed times add up exactly.
struct TimerWorld {
    static eng::LaunchOptions Options() {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        // 1/64 is a power of two, so binary floating point holds it and its sums without rounding.
        options.FixedDt = 1.0 / 64.0;
        return options;
    }
    TimerWorld() : App(Options()) {
        App.Boot();
        Timer = eng::GameObject::Create("Catapult")->AddComponent<InternalTimer>();
    }
    eng::Application App;
    InternalTimer* Timer = nullptr;
};

}  // namespace

TEST(InternalTimer, CallsItsActionOnceOnTheFrameItsTimeIsReached) {
    struct Case {
        float Target;
        int FramesToEnd;
    };
    // Frame k has spent k/64 s; a time of 0 or less ends on the first frame.
    const Case cases[] = {{0.25f, 16}, {0.26f, 17}, {0.0f, 1}, {-1.0f, 1}};
    for (const Case& c : cases) {
        TimerWorld world;
        int calls = 0;
        world.Timer->SetTimer(c.Target, [&calls] { ++calls; });
        // Stops one frame short. With a target of 0 this runs no frames, so it also shows that
        // SetTimer does not call the action itself.
        world.App.RunFrames(c.FramesToEnd - 1);
        EXPECT_EQ(calls, 0) << c.Target;
        world.App.RunFrame();
        EXPECT_EQ(calls, 1) << c.Target;
        EXPECT_FALSE(world.Timer->IsWorking());
        world.App.RunFrames(100);
        EXPECT_EQ(calls, 1) << c.Target;
    }
}

TEST(InternalTimer, APauseHoldsTheElapsedTimeAndTheResumeGoesOnFromThere) {
    TimerWorld world;
    int calls = 0;
    world.Timer->SetTimer(0.5f, [&calls] { ++calls; });
    world.App.RunFrames(10);
    world.Timer->PauseTimer();
    world.App.RunFrames(200);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(world.Timer->TimeSpent(), 10.0f / 64.0f);
    world.Timer->ResumeTimer();
    // 0.5 s is 32 frames: 10 before the pause and 21 now make 31, so the next frame is the one
    // that ends it.
    world.App.RunFrames(21);
    EXPECT_EQ(calls, 0);
    world.App.RunFrame();
    EXPECT_EQ(calls, 1);
}

TEST(InternalTimer, SettingATimerAgainReplacesTheRunningOne) {
    TimerWorld world;
    std::vector<std::string> calls;
    world.Timer->SetTimer(0.25f, [&calls] { calls.push_back("old"); });
    world.App.RunFrames(8);
    world.Timer->SetTimer(0.5f, [&calls] { calls.push_back("new"); });
    // The new 0.5 s counts from zero, so its 32nd frame ends it. The old timer had 8 frames left
    // and would have fired in this stretch.
    world.App.RunFrames(31);
    EXPECT_TRUE(calls.empty());
    world.App.RunFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"new"});
}

// The catapult sets its next phase from the end of the previous one.
TEST(InternalTimer, AnEndActionMaySetTheNextTimer) {
    TimerWorld world;
    std::vector<std::string> phases;
    world.Timer->SetTimer(0.125f, [&] {
        phases.push_back("throw");
        world.Timer->SetTimer(0.25f, [&] { phases.push_back("return"); });
    });
    world.App.RunFrames(8);
    EXPECT_EQ(phases, std::vector<std::string>{"throw"});
    // Still working after its own action ran: finishing the first timer must not clear the one set
    // inside it.
    EXPECT_TRUE(world.Timer->IsWorking());
    world.App.RunFrames(16);
    EXPECT_EQ(phases, (std::vector<std::string>{"throw", "return"}));
}
