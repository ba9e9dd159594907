/*
 * Tests the limits around the studio backend: which addresses are used at all, how large an answer
 * or cache file may be, how long start-up waits, and how server time queries share a request. Most
 * tests run a local HTTP server whose first route returns an index with the URL of the
 * configuration, which is then fetched from a second route. The GameVersionKey found after
 * start-up tells which configuration won: downloaded, cached, shipped or the initial Version-0.
 * Gates hold answers back so that a test decides when they arrive.
 */
#include <atomic>

#include "engine/io/WebClient.h"
#include "services/lunvio/LunvioServerManager.h"
#include "support/LunvioTestFixture.h"

using namespace lunviotest;
using LunvioSpace::LunvioManager;
using LunvioSpace::LunvioRemoteConfig;
using LunvioSpace::LunvioServerManager;

namespace {

// A valid configuration padded to about `bytes` with one long localisation text.
std::string ConfigOfSize(std::size_t bytes, const std::string& key = "Version-9") {
    std::string head = R"({"game_config":{"GameVersionKey":")" + key +
                       R"("},"version":"3.0","localization":[{"code":"pad","en":")";
    std::string tail = R"("}]})";
    // The comparison comes before the subtraction because the sizes are unsigned and would wrap
    // round. With the key Version-shipped the frame alone is 108 characters, so asking for 100
    // adds no padding and returns 108.
    return head +
           std::string(bytes > head.size() + tail.size() ? bytes - head.size() - tail.size() : 0, 'p') + tail;
}

// Holds a route's answer until released (always released before the server stops).
struct Gate {
    // Atomic because the server's handler polls it on another thread while the test sets it.
    std::atomic<bool> open{false};
    void Wait() const {
        while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

}  // namespace

class LunvioBackendGuardsTest : public LunvioTest {};

TEST_F(LunvioBackendGuardsTest, NoRequestWithoutAUsableBaseAddressAndTheGameRunsOffline) {
    struct Case {
        std::string base;
        eng::LogType type;
        std::string line;
    };
    // Plain http to a remote host and ftp even to the loopback address are both turned down with a
    // warning, while having no address at all is an ordinary state and logs just an information
    // line.
    const std::vector<Case> cases{
        {"", eng::LogType::Info, "[REMOTECONFIG] no studio backend address is set: the game runs offline"},
        {"http://analytics.example.org", eng::LogType::Warning,
         "[REMOTECONFIG] the studio backend address http://analytics.example.org is not HTTPS: the game "
         "runs offline"},
        {"ftp://127.0.0.1:21", eng::LogType::Warning,
         "[REMOTECONFIG] the studio backend address ftp://127.0.0.1:21 is not HTTPS: the game runs offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        eng::LogCapture log;
        StartApp(c.base);
        // Read before a frame runs, so a request begun during start-up would still be counted as
        // active.
        EXPECT_EQ(eng::WebClient::Instance().ActiveCount(), 0u);
        ASSERT_TRUE(RunUntilReady());
        EXPECT_TRUE(log.Contains(c.type, c.line));
        for (auto type : {eng::LogType::Error, eng::LogType::Warning}) {
            for (const auto& message : log.Messages(type)) {
                EXPECT_EQ(message.find("remote config error"), std::string::npos) << message;
                EXPECT_EQ(message.find("bad/illegal"), std::string::npos) << message;
            }
        }
        auto time = LunvioManager::GetServerTime();
        // Complete as soon as it is returned, with -1 for no time, so a caller offline has nothing
        // to wait for.
        EXPECT_TRUE(time.IsCompleted());
        EXPECT_EQ(time.Result(), -1);
        EXPECT_EQ(LunvioServerManager::RequestsSent(), 0);
        EXPECT_EQ(EventsNamed("app_start").size(), 1u);
    }
}

TEST_F(LunvioBackendGuardsTest, OversizedAnswersFailAndAreNeverAppliedOrCached) {
    struct Case {
        const char* name;
        std::size_t indexPadding;
        std::size_t configBytes;
        bool applied;
    };
    // The limits are 65536 bytes for the index and 1048576 for the configuration. 1000 * 1000
    // stays just below the second, 1536 * 1024 = 1572864 exceeds it, and 70 * 1024 = 71680 exceeds
    // the first. In the last case the configuration itself would fit, but the index that leads to
    // it is refused.
    for (const auto& c :
         {Case{"ordinary", 0, 4000, true}, Case{"config near the limit", 0, 1000 * 1000, true},
          Case{"config past the limit", 0, 1536 * 1024, false},
          Case{"index past the limit", 70 * 1024, 4000, false}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(DataFile(CacheName()));  // each case is a first launch
        testsupport::TestHttpServer server;
        const std::string config = ConfigOfSize(c.configBytes);
        server.Server().Get(R"(/configs/version/.*)",
                            [&server, c](const httplib::Request&, httplib::Response& res) {
                                res.set_content(nlohmann::json{{"url", server.BaseUrl() + "/cfg.json"},
                                                               {"padding", std::string(c.indexPadding, 'i')}}
                                                    .dump(),
                                                "application/json");
                            });
        server.Server().Get("/cfg.json", [&config](const httplib::Request&, httplib::Response& res) {
            res.set_content(config, "application/json");
        });
        server.Start();
        eng::LogCapture log;
        StartApp(server.BaseUrl());
        ASSERT_TRUE(RunUntilReady());
        EXPECT_EQ(LunvioManager::Sdk().remoteConfig.GameVersionKey, c.applied ? "Version-9" : "Version-0");
        // The cache file must exist exactly when the configuration was applied, so a refused
        // answer cannot come back at the next launch.
        EXPECT_EQ(std::filesystem::exists(DataFile(CacheName())), c.applied);
        if (!c.applied) {
            const std::string limit = c.indexPadding ? "65536" : "1048576";
            bool told = false;
            for (const auto& message : log.Messages(eng::LogType::Error)) {
                told = told || message.find("Answer larger than " + limit + " bytes") != std::string::npos;
            }
            EXPECT_TRUE(told);
        }
    }
}

TEST_F(LunvioBackendGuardsTest, AnOversizedCacheFileIsIgnored) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // app starts. Its 2 MiB are twice the limit, and the shipped file of the same name is the one
    // to fall back on.
    std::ofstream(DataFile(CacheName()), std::ios::binary) << ConfigOfSize(2 * 1024 * 1024, "Version-cached");
    std::ofstream(dir / "content" / "text" / CacheName()) << ConfigOfSize(100, "Version-shipped");
    eng::LogCapture log;
    StartApp("");
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LunvioManager::Sdk().remoteConfig.GameVersionKey, "Version-shipped");
    EXPECT_TRUE(
        log.Contains(eng::LogType::Error,
                     "LoadLocalGameConfig exception: the cached config is larger than 1048576 bytes; it is "
                     "ignored"));
}

TEST_F(LunvioBackendGuardsTest, StartUpWaitsAtMostFiveSecondsAndALateConfigIsKeptForTheNextLaunch) {
    Gate gate;
    testsupport::TestHttpServer server;
    const std::string config = ConfigOfSize(500, "Version-late");
    server.Server().Get(R"(/configs/version/.*)", [&server](const httplib::Request&, httplib::Response& res) {
        res.set_content(nlohmann::json{{"url", server.BaseUrl() + "/cfg.json"}}.dump(), "application/json");
    });
    server.Server().Get("/cfg.json", [&gate, &config](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content(config, "application/json");
    });
    server.Start();
    // Declared after the server and therefore destroyed before it. The gate opens even when an
    // assertion leaves the test early; otherwise the waiting handler could block the server from
    // stopping.
    struct Release {
        Gate& gate;
        ~Release() { gate.open = true; }
    } release{gate};
    eng::LogCapture log;
    StartApp(server.BaseUrl());
    ASSERT_TRUE(RunUntilReady());
    // The headless clock: the bound holds in game seconds, whatever the wall clock did.
    EXPECT_GE(eng::Time::RealtimeSinceStartup(), LunvioManager::STARTUP_WAIT_SECONDS - 0.1);
    EXPECT_LT(eng::Time::RealtimeSinceStartup(), LunvioManager::STARTUP_WAIT_SECONDS + 0.5);
    EXPECT_TRUE(
        log.Contains(eng::LogType::Warning,
                     "[REMOTECONFIG] No remote config within 5 s; the game goes on with the cached one"));
    EXPECT_EQ(LunvioManager::Sdk().remoteConfig.GameVersionKey, "Version-0");
    EXPECT_EQ(EventsNamed("app_start").size(), 1u);

    gate.open = true;
    // The download outlives the start-up wait: once released, it is written to the cache while the
    // app goes on running.
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(DataFile(CacheName())); }));
    EXPECT_EQ(Read(DataFile(CacheName())), config);
    EXPECT_EQ(LunvioManager::Sdk().remoteConfig.GameVersionKey,
              "Version-0");  // this launch keeps what it had
    // The late configuration carries version 3.0, so this would have changed if it had been
    // applied to the running game.
    EXPECT_EQ(LunvioRemoteConfig::version, "");

    StartApp("");  // the next launch, offline, starts with the late config
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LunvioManager::Sdk().remoteConfig.GameVersionKey, "Version-late");
}

TEST_F(LunvioBackendGuardsTest, ServerTimeQueriesShareTheOneRequestInFlight) {
    Gate gate;
    testsupport::TestHttpServer server;
    server.Server().Get("/info", [&gate](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content(R"({"ts_int":1700000000})", "application/json");
    });
    server.Server().Get(R"(/configs/version/.*)",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.Start();
    struct Release {
        Gate& gate;
        ~Release() { gate.open = true; }
    } release{gate};
    StartApp(server.BaseUrl());
    ASSERT_TRUE(RunUntilReady());
    auto first = LunvioManager::GetServerTime();
    // The predicate stays false, so this just lets the app run on to the given limit. The first
    // query is then well under way when the second one is made.
    RunUntil([] { return false; }, 5);
    auto second = LunvioManager::GetServerTime();
    RunUntil([] { return false; }, 5);
    // Checked while the gate is still closed, when both queries are waiting and neither could have
    // been served from a finished answer.
    EXPECT_EQ(LunvioServerManager::RequestsSent(), 1);
    gate.open = true;
    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_EQ(first.Result(), 1700000000);
    EXPECT_EQ(second.Result(), 1700000000);
    auto requests = server.Requests();
    // Counted again from the server's own record after both queries are done, which would also
    // reveal a second request sent after the release.
    EXPECT_EQ(
        std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.Path == "/info"; }), 1);
}
