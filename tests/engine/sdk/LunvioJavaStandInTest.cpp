#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/sdk/AndroidJavaClass.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/sdk/LunvioJavaStandIn.h"
#include "support/TempFolder.h"

using eng::AndroidJavaClass;
using eng::CallRecorder;
using eng::LunvioJavaStandIn;

namespace {

class LunvioJavaStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Time::Reset();
        CallRecorder::Clear();
        plugin = std::make_shared<LunvioJavaStandIn>();
        // The member java is constructed before SetUp runs, yet its calls reach this plugin, so
        // the name has to be looked up at the time of the call.
        AndroidJavaClass::Register(LunvioJavaStandIn::CLASS_NAME, plugin);
    }
    void TearDown() override {
        AndroidJavaClass::RestoreDefaults();
        // Also runs when a failed ASSERT leaves a test early, so the recorder does not keep
        // writing to that test's file.
        CallRecorder::CloseFile();
        eng::Time::Reset();
    }
    std::shared_ptr<LunvioJavaStandIn> plugin;
    AndroidJavaClass java{LunvioJavaStandIn::CLASS_NAME};
};

}  // namespace

TEST_F(LunvioJavaStandInTest, LookupAnswersAfterTheSetNumberOfFrames) {
    // The lookup starts in frame 10 and takes 2 frames, so CheckIdfa reads true in frames 10 and
    // 11 and false from frame 12. True means that the answer is still awaited.
    plugin->SetAnswerAfterFrames(2);
    eng::Time::Mutable().FrameCount = 10;
    java.CallStatic("determineAdvertisingInfo");
    EXPECT_TRUE(java.GetStatic<bool>("CheckIdfa"));
    eng::Time::Mutable().FrameCount = 11;
    EXPECT_TRUE(java.GetStatic<bool>("CheckIdfa"));
    eng::Time::Mutable().FrameCount = 12;
    EXPECT_FALSE(java.GetStatic<bool>("CheckIdfa"));
    EXPECT_EQ(java.GetStatic<std::string>("IDFA"), LunvioJavaStandIn::DEFAULT_ADVERTISING_ID);
    EXPECT_EQ(plugin->CheckIdfaReadFrames(), (std::vector<std::int64_t>{10, 11, 12}));
}

TEST_F(LunvioJavaStandInTest, RecordsCallsWithTheTokenRedacted) {
    TempFolder folder;
    auto path = folder.Path() / "record.jsonl";
    ASSERT_TRUE(CallRecorder::OpenFile(path.string()));
    java.CallStatic("Init", std::string("secret-token"), std::string("game-id"));
    java.CallStatic("SendEvent", std::string("app_start"), std::string("{\"level\":0}"), std::string(""));
    // Closed before reading, so that lines still buffered are in the file.
    CallRecorder::CloseFile();
    // Only the record hides the token; the plugin itself receives it unchanged.
    EXPECT_EQ(plugin->LastAppToken(), "secret-token");
    ASSERT_EQ(plugin->Events().size(), 1u);
    EXPECT_EQ(plugin->Events()[0].EventJson, "{\"level\":0}");
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("secret-token"), std::string::npos);
    // The file holds one JSON object per line with its keys in this fixed order. Frame and time
    // are 0 after the reset in SetUp. The event's JSON is recorded as a string, hence the escaped
    // quotes.
    EXPECT_EQ(text,
              "{\"frame\":0,\"time\":0.0,\"service\":\"com.Lunvio.LunvioJava\",\"method\":\"Init\","
              "\"args\":[\"<redacted>\",\"game-id\"]}\n"
              "{\"frame\":0,\"time\":0.0,\"service\":\"com.Lunvio.LunvioJava\",\"method\":\"SendEvent\","
              "\"args\":[\"app_start\",\"{\\\"level\\\":0}\",\"\"]}\n");
    // The calls in memory remain available after the file is closed.
    EXPECT_EQ(CallRecorder::CallsOf(LunvioJavaStandIn::CLASS_NAME, "SendEvent").size(), 1u);
}

TEST_F(LunvioJavaStandInTest, AbsentClassAndUnknownMembersThrow) {
    EXPECT_THROW(java.CallStatic("NoSuchMethod"), eng::JavaException);
    EXPECT_THROW(java.GetStatic<bool>("NoSuchField"), eng::JavaException);
    // The field exists but holds a string; asking for another type throws instead of converting.
    EXPECT_THROW(java.GetStatic<int>("IDFA"), eng::JavaException);
    // java itself still exists, but its name no longer leads to a class, so a field that could be
    // read before now throws.
    AndroidJavaClass::Unregister(LunvioJavaStandIn::CLASS_NAME);
    EXPECT_THROW(java.GetStatic<bool>("CheckIdfa"), eng::JavaException);
}
