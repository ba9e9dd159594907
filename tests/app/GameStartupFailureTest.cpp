/*
 * Checks how a start-up that cannot find its content is reported, first inside this process and
 * then through the built executable. The in-process test boots an application under a log capture
 * and holds both the error log and a label in the scene to the same expected text. The executable
 * test goes through RunGame, which turns a shell run into an exit code and log lines for
 * FatalLines and Contains to search. Each run has its own temporary folder, so no save or log
 * carries over.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/io/File.h"
#include "engine/ui/Label.h"
#include "support/TempFolder.h"

namespace {

// The marker may stand anywhere in a line, so text ahead of it does not matter. Repeated lines are
// kept, which lets the tests insist on exactly one.
std::vector<std::string> FatalLines(const std::vector<std::string>& lines) {
    std::vector<std::string> fatal;
    for (const std::string& line : lines) {
        if (line.find("Fatal: ") != std::string::npos) fatal.push_back(line);
    }
    return fatal;
}

struct Outcome {
    // Stays -1 when the shell did not exit normally, so it matches neither the 0 nor the 1 the
    // tests expect.
    int ExitCode = -1;
    std::vector<std::string> Lines;
};

// Runs the game executable headless for a few seconds with `arguments`; its log comes back by lines.
Outcome RunGame(const TempFolder& folder, const std::string& arguments) {
    const std::filesystem::path log = folder.Path() / "run.log";
    // Single quotes keep paths with spaces whole in the shell; `arguments` goes in as it is, so
    // callers quote their own paths.
    const std::string command = std::string("'") + WW_GAME_EXECUTABLE +
                                "' --headless --seconds 4 --data-dir '" + (folder.Path() / "data").string() +
                                "' --log '" + log.string() + "' " + arguments + " >/dev/null 2>&1";
    Outcome outcome;
    const int status = std::system(command.c_str());
    if (WIFEXITED(status)) outcome.ExitCode = WEXITSTATUS(status);
    // A run that ends before creating its log gives no lines instead of a failed read.
    std::string text = std::filesystem::exists(log) ? eng::File::ReadAllText(log) : std::string();
    // "a\nb\n" gives "a" and "b" with no empty line after them, because start then equals the
    // size; a last line without a newline is still kept.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        outcome.Lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return outcome;
}

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TEST(GameStartupFailure, AMissingContentFolderFailsTheStartUpWithOneFatalLineAndItsErrorScreen) {
    TempFolder folder;
    eng::LaunchOptions options = eng::Application::HeadlessOptions();
    options.DataDir = (folder.Path() / "data").string();
    options.ContentDir = (folder.Path() / "no-content").string();
    eng::LogCapture capture;
    eng::Application app(options);
    GameMain::Register(app);
    app.Boot();
    const std::string expected =
        "Fatal: start-up failed: the application container could not be built: the content folder " +
        options.ContentDir + " does not exist";
    // Comparing whole vectors checks the number of fatal lines as well as the wording.
    EXPECT_EQ(FatalLines(capture.Messages(eng::LogType::Error)), std::vector<std::string>{expected});
    EXPECT_TRUE(eng::Application::IsQuitting());
    bool shown = false;
    for (eng::Label* label : eng::SceneManager::FindObjectsOfType<eng::Label>()) {
        shown = shown || (label->GetText() == expected && label->GetGameObject().GetName() == "FatalLine");
    }
    EXPECT_TRUE(shown);
}

// The executable itself: a start-up that fails exits non-zero with its fatal line; a broken content
// file does not fail it.
TEST(GameStartupFailure, TheExecutableExitsNonZeroOnlyWhenTheStartUpFails) {
    {
        TempFolder folder;
        Outcome outcome = RunGame(folder, "--content '" + (folder.Path() / "no-content").string() + "'");
        EXPECT_EQ(outcome.ExitCode, 1);
        const auto fatal = FatalLines(outcome.Lines);
        ASSERT_EQ(fatal.size(), 1u);
        EXPECT_NE(fatal[0].find("the content folder"), std::string::npos) << fatal[0];
    }
    {
        TempFolder folder;
        const std::filesystem::path shipped = std::filesystem::path(WW_SOURCE_DIR) / "content";
        std::filesystem::copy(shipped, folder.Path() / "content", std::filesystem::copy_options::recursive);
        // Only this value differs from the shipped content, so the log must name its JSON path
        // while the run still reaches scene 1 and exits with 0.
        folder.Write("content/areas.json", R"({"GameAreasConfig": [{"IsLimitByAreaProgress": "yes"}]})");
        Outcome outcome = RunGame(folder, "--content '" + (folder.Path() / "content").string() + "'");
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_TRUE(FatalLines(outcome.Lines).empty());
        EXPECT_TRUE(Contains(outcome.Lines, "$.GameAreasConfig[0].IsLimitByAreaProgress"));
        EXPECT_TRUE(Contains(outcome.Lines, "[###] Loading scene 1"));
    }
}
