/*
 * Checks the exact text that CustomLogger writes, by capturing the log around each call. A table
 * runs all coloured channels through the same checks, and separate tests cover the plain message,
 * null text and a channel that is switched off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/LogCapture.h"
#include "frame/logging/CustomLogger.h"

namespace {

// One row per channel: a label for failure output, the call to make and the text expected before
// the message.
struct ChannelCase {
    const char* Name;
    // Wrapping each call in a lambda gives all channels one signature, whatever overloads they
    // have.
    std::function<void(const std::string&)> Write;
    const char* Prefix;
};

}  // namespace

TEST(CustomLogger, EveryChannelWritesColourKeySpaceTextAndCloseTagAsOneInfoLine) {
    const ChannelCase cases[] = {
        {"error", [](const std::string& m) { CustomLogger::LogError(m); }, "<color=red>[[[ERROR]]] "},
        {"analytics", [](const std::string& m) { CustomLogger::LogAnalytics(m); },
         "<color=green>-[ANALYTICS]- "},
        {"validator", [](const std::string& m) { CustomLogger::LogValidator(m); },
         "<color=orange>+[DATA-VALIDATOR]+ "},
        {"pause", [](const std::string& m) { CustomLogger::LogPauseController(m); },
         "<color=blue>[PAUSE-CONTROLLER] "},
        {"xp", [](const std::string& m) { CustomLogger::LogGameXpController(m); },
         "<color=yellow>[GAME-XP-CONTROLLER] "},
        {"player", [](const std::string& m) { CustomLogger::LogPlayerController(m); },
         "<color=pink>[PLAYER-CONTROLLER] "},
        {"ui", [](const std::string& m) { CustomLogger::LogUI(m); }, "<color=gray>[UI] "},
        {"spawner", [](const std::string& m) { CustomLogger::LogEnemySpawner(m); },
         "<color=cyan>-[ENEMY-SPAWNER]- "},
        {"wheel", [](const std::string& m) { CustomLogger::LogFortuneWheel(m); },
         "<color=white>[FORTUNE-WHEEL] "},
    };
    for (const ChannelCase& channel : cases) {
        // The empty text shows that the prefix, its trailing space and the closing tag are written
        // even with nothing between them.
        for (const std::string text : {"abc", ""}) {
            // A new capture for each write, so the count of one entry belongs to this call alone.
            eng::LogCapture capture;
            channel.Write(text);
            // Stops the test here if no entry exists, because the next checks index into the list.
            ASSERT_EQ(capture.Entries().size(), 1u) << channel.Name;
            EXPECT_EQ(capture.Entries()[0].Type, eng::LogType::Info) << channel.Name;
            EXPECT_EQ(capture.Entries()[0].Message, std::string(channel.Prefix) + text + "</color>")
                << channel.Name;
        }
    }
}

TEST(CustomLogger, LogMessageWritesHashPrefixAlways) {
    eng::LogCapture capture;
    CustomLogger::LogMessage("wave 3");
    CustomLogger::LogMessage("");
    ASSERT_EQ(capture.Entries().size(), 2u);
    // Unlike the channels, this format has no colour and therefore no closing tag.
    EXPECT_EQ(capture.Entries()[0].Message, "[###] wave 3");
    EXPECT_EQ(capture.Entries()[1].Message, "[###] ");
    EXPECT_EQ(capture.Entries()[1].Type, eng::LogType::Info);
}

TEST(CustomLogger, NullTextIsWrittenAsEmpty) {
    eng::LogCapture capture;
    // The cast selects the overload for C strings. Building a std::string from a null pointer is
    // undefined, so null has to be handled before any conversion.
    CustomLogger::LogError(static_cast<const char*>(nullptr));
    CustomLogger::LogMessage(static_cast<const char*>(nullptr));
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].Message, "<color=red>[[[ERROR]]] </color>");
    EXPECT_EQ(capture.Entries()[1].Message, "[###] ");
}

TEST(CustomLogger, SwitchedOffChannelWritesNothing) {
    eng::LogCapture capture;
    // The switch is static and shared by all tests, so it is turned back on straight after the
    // call.
    CustomLogger::LOG_UI = false;
    CustomLogger::LogUI("hidden");
    CustomLogger::LOG_UI = true;
    EXPECT_TRUE(capture.Entries().empty());
}
