/*
 * Runs whole applications to check what a start-up failure does to the exit code, the frame count
 * and the log. FailStartup keeps the first cause, logs it as a fatal line, hands that line to the
 * hooks and makes Run return 1. A headless run then stops, while a windowed one goes on until
 * Quit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

std::vector<std::string> FatalLines(const LogCapture& capture) {
    std::vector<std::string> lines;
    for (const std::string& line : capture.Messages(LogType::Error)) {
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a prefix test.
        if (line.rfind("Fatal: ", 0) == 0) lines.push_back(line);
    }
    return lines;
}

}  // namespace

// The first cause is the one named; what follows from it is not a second fatal line.
TEST(StartupFailure, LogsOneFatalLineForTheFirstCauseAndRunsItsHooksOnce) {
    LogCapture capture;
    LaunchOptions options = Application::HeadlessOptions();
    // The limit of 100 lies far above the failing frame, so a stop at frame 3 can't be mistaken
    // for the normal end.
    options.Frames = 100;
    Application app(options);
    std::vector<std::string> shown;
    app.AddStartupFailureHook([&](const std::string& line) { shown.push_back(line); });
    app.AddPhaseHook(FramePhase::Update, [&] {
        if (Time::FrameCount() == 3) app.FailStartup("the boot scene could not be built: no save store");
        // In frame 3 both calls are made, so the second cause arrives after the first within the
        // same frame and must be dropped.
        if (Time::FrameCount() >= 3) app.FailStartup("the main menu could not be built");
    });
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(Time::FrameCount(), 3);  // a headless run stops after the failing frame
    EXPECT_EQ(app.StartupFailure(), "the boot scene could not be built: no save store");
    const std::vector<std::string> expected{
        "Fatal: start-up failed: the boot scene could not be built: no save store"};
    EXPECT_EQ(FatalLines(capture), expected);
    EXPECT_EQ(shown, expected);
}

TEST(StartupFailure, AFailureDuringBootStopsAHeadlessRunBeforeItsFirstFrame) {
    LogCapture capture;
    LaunchOptions options = Application::HeadlessOptions();
    options.Frames = 100;
    Application app(options);
    // Scene 0 is built during boot, before any frame is counted, so the failure comes while the
    // frame count is still 0.
    SceneManager::RegisterScene(0, "Boot", [](Scene&) { Application::Current().FailStartup("no content"); });
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(FatalLines(capture), std::vector<std::string>{"Fatal: start-up failed: no content"});
}

TEST(StartupFailure, AWindowedRunGoesOnShowingItsErrorUntilItIsClosed) {
    LaunchOptions options = Application::HeadlessOptions();
    options.Headless = false;
    Application app(options);
    // The headless platform supplies frames of 1/60 s, so the windowed path runs without a real
    // window.
    app.SetPlatform(std::make_unique<HeadlessPlatform>(1.0 / 60.0));
    app.AddPhaseHook(FramePhase::Update, [&] {
        if (Time::FrameCount() == 2) app.FailStartup("no content");
        if (Time::FrameCount() == 10) Application::Quit();  // the player closes the window
    });
    // Quit ends the loop but doesn't clear the failure, so the exit code stays 1.
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(Time::FrameCount(), 10);
}

TEST(StartupFailure, ARunWithoutFailureExitsWithZero) {
    LaunchOptions options = Application::HeadlessOptions();
    options.Frames = 2;
    Application app(options);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(app.StartupFailure().empty());
}
