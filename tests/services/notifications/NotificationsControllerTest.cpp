#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include "engine/core/LogCapture.h"
#include "engine/sdk/LocalNotificationsStandIn.h"
#include "services/notifications/NotificationTextAssetParser.h"
#include "services/notifications/NotificationsController.h"
#include "support/ServicesTestFixture.h"

namespace {

using namespace Nordvik::Features::Notifications;

class NotificationsControllerTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        eng::LocalNotificationsStandIn::Reset();
        // Left from the last launch: must go once a usable text is read.
        eng::LocalNotification old;
        old.Id = 99;
        // An hour ahead, so it is still pending when Initialize runs. The test about the opened
        // game polls two hours ahead to have it delivered.
        old.FireTime = std::time(nullptr) + 3600;
        eng::LocalNotificationsStandIn::SendNotification(old);
    }
    void TearDown() override {
        eng::LocalNotificationsStandIn::Reset();
        ServicesTest::TearDown();
    }
    void WriteText(const std::string& text) {
        // Binary mode keeps the CR and LF bytes exactly as a test spells them, which the line-end
        // cases depend on. The temporary stream closes at the end of the statement, so the file is
        // complete before Initialize reads it.
        std::ofstream(dir / "content" / "text" / "Notifications.txt", std::ios::binary) << text;
    }
    static std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const auto& n : eng::LocalNotificationsStandIn::Scheduled()) ids.push_back(n.Id);
        return ids;
    }
};

TEST_F(NotificationsControllerTest, OneRandomNotificationPerCategoryInFirstAppearanceOrder) {
    WriteText("1,A one,a,0,0,10,A\r\n2,B one,b,0,0,10,B\r\n3,A two,a,0,0,10,A");
    NotificationsController::Initialize();
    const auto ids = ScheduledIds();
    // Ids 1 and 3 share category A, so three lines give two notifications; the seeded 99 would
    // make it three.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_TRUE(ids[0] == 1 || ids[0] == 3);
    EXPECT_EQ(ids[1], 2);
    EXPECT_EQ(eng::CallRecorder::CallsOf("notifications", "RegisterChannel").at(0).Args,
              (nlohmann::ordered_json::array(
                  {"schedule_channel_id", "Default Channel", "Generic notifications", 3})));
}

TEST_F(NotificationsControllerTest, FieldsAreReadAsTheyStand) {
    WriteText("5,Title,\"Come back!\",2,30,0,daily");
    // The clock is read on both sides of Initialize to bracket the fire time. The delay is 2 *
    // 3600 + 30 * 60 = 9000 seconds, whichever second the call falls in.
    const std::time_t before = std::time(nullptr);
    NotificationsController::Initialize();
    ASSERT_EQ(eng::LocalNotificationsStandIn::Scheduled().size(), 1u);
    const auto& n = eng::LocalNotificationsStandIn::Scheduled()[0];
    EXPECT_EQ(n.Id, 5);
    EXPECT_EQ(n.Title, "Title");
    EXPECT_EQ(n.Text, "Come back!");
    EXPECT_EQ(n.ChannelId, "schedule_channel_id");
    EXPECT_GE(n.FireTime, before + 2 * 3600 + 30 * 60);
    EXPECT_LE(n.FireTime, std::time(nullptr) + 2 * 3600 + 30 * 60);
}

// Line ends of any convention, a final line break, blank and short lines: each usable line is kept.
TEST_F(NotificationsControllerTest, LineEndsAndBadLinesDoNotCostTheOtherNotifications) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> ids;
    };
    // Every usable line has a category of its own, so the random draw has one candidate each time
    // and the expected ids are fixed.
    const std::vector<Case> cases = {
        {"final CR", "1,T,b,0,0,1,A\r2,T,b,0,0,1,B\r", {1, 2}},
        {"final CRLF", "1,T,b,0,0,1,A\r\n2,T,b,0,0,1,B\r\n", {1, 2}},
        {"LF only", "1,T,b,0,0,1,A\n2,T,b,0,0,1,B\n", {1, 2}},
        {"blank lines", "\r\n1,T,b,0,0,1,A\r\n  \r\n\r\n2,T,b,0,0,1,B", {1, 2}},
        {"short line", "1,T,b,0,0,1,A\r\nbroken,line\r\n2,T,b,0,0,1,B", {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(c.text);
        // The cases share one fixture with no reset in between, so an exact match also shows that
        // Initialize drops what the case before scheduled, and the seeded 99 in the first case.
        NotificationsController::Initialize();
        EXPECT_EQ(ScheduledIds(), c.ids);
    }
}

TEST_F(NotificationsControllerTest, AnUnusableTextKeepsTheSchedule) {
    for (const char* text : {"", "\r\n", "only,three,fields"}) {
        WriteText(text);
        // Declared inside the loop so that each text has to log its own error.
        eng::LogCapture log;
        NotificationsController::Initialize();
        EXPECT_EQ(ScheduledIds(), (std::vector<int>{99})) << text;
        EXPECT_FALSE(log.Messages(eng::LogType::Error).empty()) << text;
    }
    std::filesystem::remove(dir / "content" / "text" / "Notifications.txt");
    eng::LogCapture log;
    NotificationsController::Initialize();
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{99}));
    EXPECT_TRUE(log.Contains(eng::LogType::Error,
                             "Notifications: text resource \"Notifications\" not found; nothing scheduled"));
}

TEST(NotificationTextAssetParser, LenientNumbersAndVerbatimTexts) {
    // The blank first line is skipped. In the second, padded numbers are read (" 7 " gives 7), "x"
    // becomes 0, -1 is kept and the eighth field is ignored. Quotes are taken out of the body but
    // stay in the title.
    const auto parsed = NotificationTextAssetParser::Parse("\n 7 ,\"Quoted\",a\"b\"c,x,-1, 3 ,cat,extra");
    ASSERT_EQ(parsed.size(), 1u);
    const auto& n = parsed[0].second.at(0);
    EXPECT_EQ(n.id, 7);
    EXPECT_EQ(n.title, "\"Quoted\"");
    EXPECT_EQ(n.body, "abc");
    EXPECT_EQ(n.hours, 0);
    EXPECT_EQ(n.minutes, -1);
    EXPECT_EQ(n.seconds, 3);
    EXPECT_EQ(n.category, "cat");
}

TEST_F(NotificationsControllerTest, TheNotificationThatOpenedTheGameLeavesTheStatusBar) {
    eng::LocalNotification opened;
    // Same id as the seeded notification: the intent is a separate object, and the id ties it to
    // the delivered one that has to go.
    opened.Id = 99;
    opened.ChannelId = "schedule_channel_id";
    opened.Title = "Wall Watch";
    opened.Text = "Back";
    eng::LocalNotificationsStandIn::Poll(std::time(nullptr) + 7200);  // 99 is delivered
    eng::LocalNotificationsStandIn::SetLastNotificationIntent(opened);
    WriteText("1,T,b,5,0,0,A");
    eng::LogCapture log;
    NotificationsController::Initialize();
    EXPECT_TRUE(eng::LocalNotificationsStandIn::Delivered().empty());
    EXPECT_TRUE(log.Contains(eng::LogType::Info,
                             "Last Received Notification: 99\n - Notification received: \n - .Channel ID: "
                             "schedule_channel_id\n - .Title: Wall Watch\n - .Text: Back"));
}

}  // namespace

namespace {

TEST_F(NotificationsControllerTest, ANotificationArrivingWhileRunningLeavesTheStatusBar) {
    WriteText("1,T,b,0,0,0,A");  // no delay: it fires at once
    NotificationsController::Initialize();
    app->RunFrame();
    // The delivery is counted from the call record because the delivered list is empty again by
    // now: the controller has cancelled id 1 within the same frame.
    EXPECT_EQ(eng::CallRecorder::CallsOf("notifications", "Delivered").size(), 1u);
    EXPECT_EQ(eng::CallRecorder::CallsOf("notifications", "CancelNotification").at(0).Args,
              nlohmann::ordered_json::array({1}));
    EXPECT_TRUE(eng::LocalNotificationsStandIn::Delivered().empty());
}

}  // namespace
