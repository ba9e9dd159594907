/*
 * Drives an application with text commands instead of a player and checks the reports it writes
 * back. Commands pass through ParseCommand, their input steps are fed at the start of a frame, and
 * a run command lets a number of frames pass before one report is written. The report holds its
 * time, the log lines since the previous one, the added sections and an end line. The tests count
 * frames and compare report text, relying on the fixed step of 1/60 s.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/DriveMode.h"
#include "engine/input/Input.h"

using eng::DriveMode;

namespace {

// The report lines starting with `prefix`, in order.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// A headless application driven by `commands`, its input fed as the input module feeds it; `perFrame`
// runs in every frame's update.
struct DrivenRun {
    // App is declared first because Drive is looked up in its systems when the members are
    // initialised.
    eng::Application App{eng::Application::HeadlessOptions()};
    // Both streams are handed to Drive by reference in Start, so they are members and last through
    // the whole run.
    std::istringstream Commands;
    std::ostringstream Reports;
    DriveMode& Drive = App.Systems().Get<DriveMode>();

    explicit DrivenRun(const std::string& commands) : Commands(commands) {
        // Input state is global, so keys held by an earlier test would otherwise leak in; the
        // destructor clears it for the next one.
        eng::Input::Reset();
        Drive.Start(App, Commands, Reports);
        App.AddPhaseHook(eng::FramePhase::PlatformEvents, eng::PhaseOrder::Input, [this] {
            // The order matters: BeginFrame ends the one-frame key and button states, Advance then
            // injects new input, and UpdateAxes sees it in the same frame. With BeginFrame last, a
            // press would be wiped before the update could read it.
            eng::Input::BeginFrame(static_cast<float>(eng::Time::UnscaledDeltaTime()));
            Drive.Advance(eng::Time::UnscaledTime());
            eng::Input::UpdateAxes(static_cast<float>(eng::Time::UnscaledDeltaTime()));
        });
    }
    ~DrivenRun() { eng::Input::Reset(); }
};

}  // namespace

TEST(DriveModeCommands, ParseEachCommandOrSayWhyNot) {
    struct Case {
        const char* Line;
        bool Valid;
        DriveMode::Command::Kind Kind;
        std::size_t Steps;
        double Seconds;
    };
    using K = DriveMode::Command::Kind;
    // A tap or a press gives two steps, down and up, and the other input commands give one. In the
    // invalid rows the last three values are not checked.
    const Case cases[] = {
        {"run 0.25", true, K::Run, 0, 0.25},
        {"run 0", true, K::Run, 0, 0.0},
        {"quit", true, K::Quit, 0, 0.0},
        {"", true, K::Blank, 0, 0.0},
        {"   \r", true, K::Blank, 0, 0.0},
        {"tap 10 20", true, K::Input, 2, 0.0},
        {"down 10 20 3", true, K::Input, 1, 0.0},
        {"move 10 20", true, K::Input, 1, 0.0},
        {"up 10 20 3\r", true, K::Input, 1, 0.0},
        {"key a down", true, K::Input, 1, 0.0},
        {"press space", true, K::Input, 2, 0.0},
        {"run", false, K::Blank, 0, 0.0},
        {"run -1", false, K::Blank, 0, 0.0},
        {"run soon", false, K::Blank, 0, 0.0},
        {"run 1 2", false, K::Blank, 0, 0.0},
        {"run inf", false, K::Blank, 0, 0.0},
        {"quit now", false, K::Blank, 0, 0.0},
        {"tap 10", false, K::Blank, 0, 0.0},
        {"key nosuchkey down", false, K::Blank, 0, 0.0},
        {"key a sideways", false, K::Blank, 0, 0.0},
        {"jump 1 2", false, K::Blank, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        DriveMode::Command command;
        std::string error;
        // The 2.5 is the current time, which is stamped on the steps, including both halves of a
        // tap.
        EXPECT_EQ(DriveMode::ParseCommand(c.Line, 2.5, command, error), c.Valid);
        if (!c.Valid) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(command.Type, c.Kind);
        EXPECT_EQ(command.Steps.size(), c.Steps);
        EXPECT_DOUBLE_EQ(command.Seconds, c.Seconds);
        for (const auto& step : command.Steps) EXPECT_DOUBLE_EQ(step.Time, 2.5);
    }
}

TEST(DriveModeLockstep, EachRunRunsItsSecondsOfFramesThenReportsOnce) {
    // 1/60 s frames: one second is 60 frames; a zero-second run still runs one.
    DrivenRun run("run 1\nrun 0\nrun 0.1\nquit\nrun 5\n");
    EXPECT_EQ(run.App.Run(), 0);
    // The 0.1 s run takes 6 frames. The run of 5 s stands after quit and adds none.
    EXPECT_EQ(eng::Time::FrameCount(), 60 + 1 + 6);
    const auto reports = LinesStartingWith(run.Reports.str(), "report ");
    ASSERT_EQ(reports.size(), 3u);
    // Fourteen characters cover the word, the time and the space after it, leaving out the scene
    // name.
    EXPECT_EQ(reports[0].substr(0, 14), "report 1.0000 ");
    // 61 frames of 1/60 s make 1.0167 s, and the six of the last run bring it to 67 frames, or
    // 1.1167 s.
    EXPECT_EQ(reports[1].substr(0, 14), "report 1.0167 ");
    EXPECT_EQ(reports[2].substr(0, 14), "report 1.1167 ");
    EXPECT_EQ(LinesStartingWith(run.Reports.str(), "end").size(), 3u);
}

TEST(DriveModeLockstep, NoFrameRunsBeforeARunAndTheEndOfCommandsEndsTheRun) {
    DrivenRun run("tap 5 5\n");
    EXPECT_EQ(run.App.Run(), 0);
    // Input commands are merely queued until a run lets frames pass, so the tap alone advances
    // nothing.
    EXPECT_EQ(eng::Time::FrameCount(), 0);
    EXPECT_TRUE(run.Reports.str().empty());
}

TEST(DriveModeLockstep, TouchesAndKeysReachInputAtTheNextFrame) {
    DrivenRun run("tap 100 200\nkey d down\nrun 0.05\nkey d up\nrun 0.02\nquit\n");
    std::vector<int> downFrames, upFrames, keyFrames;
    // The update phase comes after the platform events in which the input is fed, so the hook sees
    // it in the same frame.
    run.App.AddPhaseHook(eng::FramePhase::Update, [&] {
        const int frame = static_cast<int>(eng::Time::FrameCount());
        if (eng::Input::GetMouseButtonDown(0)) {
            downFrames.push_back(frame);
            EXPECT_EQ(eng::Input::MousePosition(), glm::vec3(100, 200, 0));
        }
        if (eng::Input::GetMouseButtonUp(0)) upFrames.push_back(frame);
        if (eng::Input::GetKey(eng::KeyCode::D)) keyFrames.push_back(frame);
    });
    run.App.Run();
    EXPECT_EQ(downFrames, std::vector<int>{1});
    // The tap's release is held back for one frame, so that a press and its release are not lost
    // in a single frame.
    EXPECT_EQ(upFrames, std::vector<int>{2});
    // 0.05 s makes three frames with the key held; the release is read after that run and reaches
    // frame 4.
    EXPECT_EQ(keyFrames, (std::vector<int>{1, 2, 3}));
}

TEST(DriveModeReports, LogLinesSinceTheLastReportWithoutTagsThenSectionsThenEnd) {
    DrivenRun run("run 0.02\nnonsense\nrun 0.02\nquit\n");
    run.App.AddPhaseHook(eng::FramePhase::Update, [] {
        eng::Log::Info("<color=red>frame</color> " + std::to_string(eng::Time::FrameCount()));
    });
    run.Drive.AddSection([](std::ostream& out) { out << "hero 1 2 3 50 100\n"; });
    run.App.Run();
    // A run of 0.02 s spans 1.2 frames and is rounded up to two. The bad command is reported
    // between the two reports because commands are read in turn, and the second report starts at
    // frame 3 without repeating old lines.
    const std::string expected =
        "report 0.0333 Untitled\nlog frame 1\nlog frame 2\nhero 1 2 3 50 100\nend\n"
        "error unknown command \"nonsense\": nonsense\n"
        "report 0.0667 Untitled\nlog frame 3\nlog frame 4\nhero 1 2 3 50 100\nend\n";
    EXPECT_EQ(run.Reports.str(), expected);
}
