/*
 * Checks how long application-wide systems live and in what order they and the phase hooks run. A
 * system is made on first request and belongs to the current application, or to a standby set when
 * there is none. Inner blocks end an application at a chosen point, so the code after them sees
 * what its teardown left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

// Global because the destructors of systems write to it after the test body has let go of the
// application. Tests that use it clear it first.
std::vector<std::string> g_trace;

struct Counter {
    int Value = 0;
};
struct First {
    ~First() { g_trace.push_back("~First"); }
};
struct Second {
    Second() { Application::System<First>(); }  // made while this is made: goes after this
    ~Second() { g_trace.push_back("~Second"); }
};
// A component that still reads a system while its scene is torn down.
struct UsesCounterOnDestroy : Component {
    // Seeing the stored value, not 0, proves that the original system is still alive and was not
    // made anew.
    void OnDestroy() override {
        g_trace.push_back("OnDestroy sees " + std::to_string(Application::System<Counter>().Value));
    }
};

}  // namespace

TEST(ApplicationSystems, ANewApplicationStartsWithFreshSystems) {
    {
        Application app;
        Application::System<Counter>().Value = 5;
        Time::SetTimeScale(0.5f);
        app.RunFrames(3);
    }
    Application app;
    EXPECT_EQ(Application::System<Counter>().Value, 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST(ApplicationSystems, WithoutAnApplicationAStandbySetServesAndIsEmptiedByTheNextOne) {
    Application::System<Counter>().Value = 7;
    EXPECT_EQ(Application::System<Counter>().Value, 7);
    {
        Application app;
        EXPECT_EQ(Application::System<Counter>().Value, 0);
        Application::System<Counter>().Value = 3;
    }
    // Neither the 7 of the old standby set nor the 3 of the ended application is left.
    EXPECT_EQ(Application::System<Counter>().Value, 0);
}

TEST(ApplicationSystems, SystemsGoNewestFirstAfterTheScenes) {
    g_trace.clear();
    {
        Application app;
        Application::System<Counter>().Value = 2;
        // Only Second is requested, but its constructor requests First, which is complete earlier
        // and so counts as older.
        Application::System<Second>();
        GameObject::Create("o")->AddComponent<UsesCounterOnDestroy>();
    }
    EXPECT_EQ(g_trace, (std::vector<std::string>{"OnDestroy sees 2", "~Second", "~First"}));
}

TEST(ApplicationSystems, HooksRunByTheirPlaceInThePhaseNotByTheOrderAdded) {
    g_trace.clear();
    Application app;
    app.AddPhaseHook(FramePhase::PlatformEvents, [] { g_trace.push_back("game"); });
    app.AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::Audio, [] { g_trace.push_back("audio"); });
    app.AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::UiEvents, [] { g_trace.push_back("ui"); });
    app.AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::Input, [] { g_trace.push_back("input"); });
    app.AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::UiEvents, [] { g_trace.push_back("ui 2"); });
    app.AddPhaseHook(FramePhase::PlatformEvents, [] { g_trace.push_back("game 2"); });
    app.RunFrame();
    // Hooks with a named place run before those without one, and hooks in the same place keep the
    // order in which they were added.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"input", "ui", "ui 2", "audio", "game", "game 2"}));
}
