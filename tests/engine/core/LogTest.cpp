/*
 * Checks where a logged line ends up: with subscribers, on the console, in the log file and in the
 * error file. Each test writes lines through the static Log functions and then compares what one
 * of these destinations received. Log is shared by the whole process, so the tests detach their
 * subscriber or file again before they end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "support/TempFolder.h"

using namespace eng;

TEST(Log, SubscribersReceiveEveryLineWithItsType) {
    LogCapture capture;
    std::vector<std::string> seen;
    // The callback holds a reference to seen, so it must be unsubscribed before that vector goes
    // out of scope.
    auto id = Log::Subscribe([&](LogType type, const std::string& text) {
        seen.push_back(std::to_string(static_cast<int>(type)) + ":" + text);
    });
    Log::Info("[###] step");
    Log::Warning("careful");
    Log::Unsubscribe(id);
    Log::Error("after");
    // The number before the colon is the LogType value: 0 for Info and 1 for Warning. The Error
    // line came after Unsubscribe and is absent, though the separate capture still received it.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:[###] step", "1:careful"}));
    EXPECT_EQ(capture.Messages(LogType::Error), (std::vector<std::string>{"after"}));
    EXPECT_TRUE(capture.Contains(LogType::Info, "[###] step"));
    EXPECT_FALSE(capture.Contains(LogType::Error, "[###] step"));
}

TEST(Log, TheLogFlagWritesEveryLineToTheFile) {
    TempFolder folder;
    auto path = folder.Path() / "log.txt";
    {
        LaunchOptions options = Application::HeadlessOptions();
        options.LogFile = path.string();
        // The file is attached for the life of the Application; leaving the block detaches it, so
        // the later line must not appear in it.
        Application app(options);
        Log::Info("first line");
        Log::Error("second line");
    }
    Log::Info("not in the file any more");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "first line\nsecond line\n");
}

TEST(Log, ThePlainConsoleDropsRichTextTagsAndTheFileKeepsThem) {
    TempFolder folder;
    const auto path = folder.Path() / "log.txt";
    ASSERT_TRUE(Log::SetFile(path.string()));
    const std::string line = "<color=orange>[Validator]</color> wave <b>3</b> ok";
    ::testing::internal::CaptureStderr();  // a pipe, not a terminal
    Log::Info(line);
    const std::string console = ::testing::internal::GetCapturedStderr();
    Log::SetFile("");
    EXPECT_EQ(console, "[Validator] wave 3 ok\n");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), line + "\n");
}

TEST(Log, TheErrorFileGetsOnlyErrorAndExceptionLinesWithTheirKindAndKeepsEarlierRuns) {
    TempFolder folder;
    const auto path = folder.Path() / "errors.txt";
    {
        // A line from before lets the final comparison tell appending from overwriting; the block
        // closes the stream before Log opens the same path.
        std::ofstream earlier(path);
        earlier << "error: an earlier run\n";
    }
    ASSERT_TRUE(Log::SetErrorFile(path.string()));
    // The word ERROR in the text must not matter, since the kind of call decides what goes to the
    // error file.
    Log::Info("<color=red>[[[ERROR]]] an information line</color>");
    Log::Warning("a warning");
    Log::Error("<b>broken</b> save");
    Log::Exception("Unobserved task exception: boom");
    ASSERT_TRUE(Log::SetErrorFile(""));
    Log::Error("after closing");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(
        text.str(),
        "error: an earlier run\nerror: <b>broken</b> save\nexception: Unobserved task exception: boom\n");
}
