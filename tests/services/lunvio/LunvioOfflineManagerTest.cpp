#include "engine/serial/json/JsonSerializer.h"
#include "services/lunvio/LunvioServerManager.h"
#include "support/LunvioTestFixture.h"

using namespace lunviotest;
using LunvioSpace::LunvioManager;
using LunvioSpace::LunvioOfflineManager;
using LunvioSpace::LunvioRemoteConfig;

TEST(LunvioOfflineTime, AdjustTimeRoundsHalvesToEven) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (auto [seconds, text] :
         {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{24.6f, "25"}, Case{20.0167f, "20"}, Case{0.5f, "0"},
          Case{1.5f, "2"}, Case{10.49f, "10"}, Case{0, "0"}, Case{123456.5f, "123456"}}) {
        EXPECT_EQ(LunvioOfflineManager::AdjustTimeForAnalytics(seconds), text) << seconds;
    }
}

class LunvioOfflineManagerTest : public LunvioTest {
protected:
    // A backend whose "/info" answers when `reachable` (through the base address) and a closed port.
    void Start() {
        server.Server().Get("/info", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ts_int":1700000000})", "application/json");
        });
        server.Server().Get(R"(/configs/version/.*)",
                            [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Start();
        std::ofstream(dir / "content" / "text" / CacheName())
            << R"({"internals":{"offline_time_enabled":true}})";
        closed = "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort());
        StartApp(closed);
        ASSERT_TRUE(RunUntilReady());
        ASSERT_TRUE(LunvioOfflineManager::_offlineTokenSource.has_value());
    }
    void Reachable(bool yes) { LunvioConfig::backendBaseUrl = yes ? server.BaseUrl() : closed; }
    void RunSeconds(double seconds) {
        double until = eng::Time::UnscaledTime() + seconds;
        RunUntil([until] { return eng::Time::UnscaledTime() >= until; }, 1000000);
    }
    float Stored() {
        return eng::JsonSerializer::FromJson<LunvioSpace::LunvioSavedSettings>(
                   Read(DataFile("LunvioSettings.json")))
            .offlineTime;
    }
    testsupport::TestHttpServer server;
    std::string closed;
};

TEST_F(LunvioOfflineManagerTest, UnreachableTimeIsCountedInTenSecondPartsAndReportedOnce) {
    Start();
    RunSeconds(25);
    // Two parts of at least 10 s (a check begins 1 s after the last one ended); the last
    // few seconds are not counted.
    float stored = Stored();
    EXPECT_GE(stored, 20.0f);
    EXPECT_LT(stored, 22.0f);
    EXPECT_TRUE(EventsNamed("offline_time").empty());
    Reachable(true);
    // The next check goes out within a second of game time; its answer takes the machine's real time (frames
    // run faster than real time here, and under emulation the answer comes many game seconds later).
    ASSERT_TRUE(RunUntil([&] { return !EventsNamed("offline_time").empty(); }));
    RunSeconds(3);
    auto sent = EventsNamed("offline_time");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["context"], LunvioOfflineManager::AdjustTimeForAnalytics(stored));
    EXPECT_EQ(sent[0]["level"], 0);
    EXPECT_EQ(sent[0]["batch_mode"], true);
    EXPECT_EQ(Stored(), 0.0f);
    EXPECT_EQ(LunvioOfflineManager::_startTime, 0.0f);
    EXPECT_FALSE(server.Requests().empty());
    for (const auto& r : server.Requests())
        if (r.Path == "/info") {
            EXPECT_EQ(r.Header("Authorization"), std::string("Bearer ") + TOKEN);
        }
}

TEST_F(LunvioOfflineManagerTest, ReachableTimeBetweenShortOutagesIsNotCounted) {
    Start();
    RunSeconds(5);  // a short outage: under 10 s, not counted
    Reachable(true);
    RunSeconds(20);  // reachable; each answer ends the stretch
    Reachable(false);
    RunSeconds(5);  // a second short outage
    EXPECT_EQ(Stored(), 0.0f);
    Reachable(true);
    RunSeconds(3);
    EXPECT_TRUE(EventsNamed("offline_time").empty());
}

TEST_F(LunvioOfflineManagerTest, DisablingTheSdkObjectCancelsTheLoop) {
    Start();
    LunvioManager::Sdk().instance->SetEnabled(false);
    EXPECT_FALSE(LunvioOfflineManager::_offlineTokenSource.has_value());
    std::size_t before = server.Requests().size();
    Reachable(true);
    RunSeconds(4);
    EXPECT_EQ(server.Requests().size(), before);
}

TEST_F(LunvioOfflineManagerTest, ServerTimeAnswers) {
    Start();
    auto ask = [&] {
        // A query the tracker sent before the address changed is shared, not repeated: let it end.
        RunUntil([] { return !LunvioSpace::LunvioServerManager::QueryRunning(); });
        auto task = LunvioManager::GetServerTime();
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    };
    Reachable(true);
    EXPECT_EQ(ask(), 1700000000);
    Reachable(false);
    EXPECT_EQ(ask(), -1);
    server.Stop();
}
