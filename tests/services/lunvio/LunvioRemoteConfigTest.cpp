/*
 * Follows the two-step configuration fetch against local servers. The index request carries
 * identifiers and token and is answered with flags and an address; the second request loads the
 * configuration from that address, and its text is cached for the next launch. A failure in either
 * step is logged, and the launch still reaches readiness with a cached or shipped configuration,
 * or with defaults. The tests check the requests the server saw, the state in LunvioRemoteConfig
 * and the manager, and the log.
 */
#include <regex>

#include "engine/io/WebClient.h"
#include "support/LunvioTestFixture.h"

using namespace lunviotest;
using LunvioSpace::LunvioManager;
using LunvioSpace::LunvioRemoteConfig;

namespace {

// Its debug and gdpr flags are false while the index below says true, so a test can tell which
// source was applied. One gdpr value is a text and one section is unknown, and both must be
// accepted. The newline at the end makes the check of the cached copy exact to the last byte.
const std::string CONFIG_TEXT =
    "{\"game_config\":{\"GameVersionKey\":\"Version-7\"},\"internals\":{\"gdpr_enabled\":true},"
    "\"localization\":[{\"code\":\"title\",\"en\":\"Wall Watch\",\"de\":\"Mauerwache\"}],"
    "\"version\":\"2.5\",\"debug\":false,\"gdpr\":\"false\",\"unknown_section\":{\"x\":1}}\n";

// The backend: the index at /configs/version/..., the configuration at /cfg.json.
struct Backend {
    // Has to be built before the server starts. The handler runs long after this constructor has
    // returned, so it holds its own copy of configUrl but only a reference to the server, which
    // must outlive the requests.
    explicit Backend(testsupport::TestHttpServer& server, std::string configUrl = "") {
        server.Server().Get(
            R"(/configs/version/.*)", [&server, configUrl](const httplib::Request&, httplib::Response& res) {
                // The address is put together for each request, because the server has not been
                // started yet when the handler is registered.
                std::string url = configUrl.empty() ? server.BaseUrl() + "/cfg.json" : configUrl;
                res.set_content(nlohmann::json{{"version", "2.5"},
                                               {"debug", true},
                                               {"mediation_debugger", false},
                                               {"gdpr", true},
                                               {"url", url}}
                                    .dump(),
                                "application/json");
            });
        server.Server().Get("/cfg.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(CONFIG_TEXT, "application/json");
        });
    }
};

}  // namespace

class LunvioRemoteConfigTest : public LunvioTest {};

TEST_F(LunvioRemoteConfigTest, CompleteFetchOverHttpsAppliesCachesAndReportsReady) {
    testsupport::TestHttpServer server(trusted);
    Backend backend(server);
    server.Start();
    StartApp(server.BaseUrl());
    ASSERT_TRUE(RunUntilReady());

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const auto& index = requests[0];
    // The address uses the app's own version, 1.0, since 2.5 is known only once the answer has
    // arrived.
    EXPECT_EQ(index.Path, std::string("/configs/version/") + GAME_ID + "/1.0");
    EXPECT_EQ(index.Header("Authorization"), std::string("Bearer ") + TOKEN);
    // Nine digits with a first digit from 1 to 8, so from 100000000 to 899999999.
    EXPECT_TRUE(std::regex_match(index.Params.at("request_id"), std::regex("[1-8][0-9]{8}")));
    EXPECT_EQ(index.Params.at("device_idfa"), eng::LunvioJavaStandIn::DEFAULT_ADVERTISING_ID);
    EXPECT_EQ(index.Params.at("device_id"), DEVICE_ID);
    EXPECT_EQ(requests[1].Path, "/cfg.json");
    // The token is meant for the index only; the configuration may lie on another host, which must
    // not receive it.
    EXPECT_FALSE(requests[1].HasHeader("Authorization"));

    // The cache holds the answer as received, not a text written again from the parsed values.
    EXPECT_EQ(Read(DataFile(CacheName())), CONFIG_TEXT);
    EXPECT_TRUE(LunvioRemoteConfig::initialized);
    EXPECT_EQ(LunvioRemoteConfig::version, "2.5");
    EXPECT_TRUE(LunvioRemoteConfig::debug);  // from the index answer, not the configuration
    EXPECT_TRUE(LunvioRemoteConfig::gdpr);
    EXPECT_TRUE(LunvioRemoteConfig::gameInternalSettings.gdpr_enabled);
    EXPECT_EQ(LunvioManager::Sdk().remoteConfig.GameVersionKey, "Version-7");
    EXPECT_EQ(LunvioManager::Sdk().appVersion, "2.5");
    EXPECT_EQ(plugin->InitCount(), 1);
    EXPECT_EQ(plugin->LastAppToken(), TOKEN);
    EXPECT_EQ(plugin->LastGameId(), GAME_ID);
    ASSERT_FALSE(plugin->Events().empty());
    EXPECT_EQ(plugin->Events()[0].EventName, "app_start");
    // The version has to be switched before app_start goes out, or the first event would still
    // name 1.0.
    EXPECT_EQ(EventsNamed("app_start")[0]["app_ver"], "2.5");
}

TEST_F(LunvioRemoteConfigTest, NextLaunchStartsFromTheCacheWithItsOwnFlags) {
    {
        // The server lives only within this block. What the second launch knows can therefore come
        // only from the files the first one left behind.
        testsupport::TestHttpServer server(trusted);
        Backend backend(server);
        server.Start();
        StartApp(server.BaseUrl());
        ASSERT_TRUE(RunUntilReady());
    }
    testsupport::SilentServer silent;  // the index request never ends within this test
    StartApp(silent.BaseUrl());
    // One active request means the index fetch is under way and unanswered, so the values checked
    // next come from the cache.
    ASSERT_TRUE(RunUntil([] { return eng::WebClient::Instance().ActiveCount() == 1; }));
    // In force before the request has ended.
    EXPECT_EQ(LunvioManager::Sdk().remoteConfig.GameVersionKey, "Version-7");
    EXPECT_TRUE(LunvioRemoteConfig::gameInternalSettings.gdpr_enabled);
    EXPECT_FALSE(LunvioRemoteConfig::debug);  // the configuration's own flags this time
    EXPECT_FALSE(LunvioRemoteConfig::gdpr);
    // The cached text does name version 2.5, but loading it does not set this field.
    EXPECT_EQ(LunvioRemoteConfig::version, "");
    // A cached configuration is applied at once, yet the SDK is not ready while the fetch is still
    // running.
    EXPECT_FALSE(LunvioManager::Sdk().initialized);
}

TEST_F(LunvioRemoteConfigTest, EveryBadAnswerTakesTheOfflinePath) {
    struct Case {
        const char* name;
        int status;        // index status (0: no HTTP server at all)
        const char* body;  // index body
        const char* line;  // the error line that ends the fetch
    };
    const char* first = "Problem with getting 1st remote config.";
    // Four answers fail at the index, among them a 200 whose body is empty or not JSON. The last
    // two are valid indexes with an address that cannot be used: plain http to a foreign host, or
    // none, where the logged line ends after the colon.
    for (auto c : {Case{"401", 401, "{}", first}, Case{"500", 500, "{}", first},
                   Case{"non-JSON 200", 200, "<html>hello</html>", first}, Case{"empty 200", 200, "", first},
                   Case{"index names plain http", 200, R"({"url":"http://cdn.example.org/cfg.json"})",
                        "Problem with getting 2nd remote config from URL: http://cdn.example.org/cfg.json"},
                   Case{"index names nothing", 200, R"({"version":"3"})",
                        "Problem with getting 2nd remote config from URL: "}}) {
        SCOPED_TRACE(c.name);
        testsupport::TestHttpServer server(trusted);
        server.Server().Get(R"(/configs/version/.*)", [c](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.body, "application/json");
        });
        server.Start();
        // Opened before the app starts and anew in each round, so lines from start-up are caught
        // and those of an earlier case cannot match.
        eng::LogCapture log;
        StartApp(server.BaseUrl());
        ASSERT_TRUE(RunUntilReady());
        // Under emulation the answer can come after the start-up wait: the fetch still ends the same way.
        EXPECT_TRUE(RunUntil([&] { return log.Contains(eng::LogType::Error, c.line); }));
        // A failed fetch must not leave a cache file, since the next launch would start from it.
        EXPECT_FALSE(std::filesystem::exists(DataFile(CacheName())));
        // Holds for the last case too, where the index names version 3: without a configuration
        // its version is not taken over.
        EXPECT_EQ(LunvioManager::Sdk().appVersion, "1.0");
        EXPECT_EQ(EventsNamed("app_start").size(), 1u);
        EXPECT_EQ(server.Requests().size(), 1u);  // the plain-http address is never requested
    }
}

TEST_F(LunvioRemoteConfigTest, DeadNetworksTakeTheOfflinePathAndKeepIdentifiersOutOfTheLog) {
    LunvioRemoteConfig::requestTimeoutSeconds = 1;
    testsupport::TestHttpServer untrustedServer(untrusted);
    Backend backend(untrustedServer);
    untrustedServer.Start();
    testsupport::SilentServer silent;
    struct Case {
        const char* name;
        std::string base;
    };
    for (const auto& c :
         {Case{"closed port", "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort())},
          Case{"untrusted certificate", untrustedServer.BaseUrl()},
          Case{"never answers", silent.BaseUrl()}}) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        auto start = std::chrono::steady_clock::now();
        StartApp(c.base);
        LunvioRemoteConfig::requestTimeoutSeconds = 1;  // StartApp resets it; the request is not sent yet
        ASSERT_TRUE(RunUntilReady());
        // With a request limit of one second, even a server that never answers must not hold up
        // the launch for long.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
        EXPECT_TRUE(log.Contains(eng::LogType::Error, "Problem with getting 1st remote config."));
        bool sawFetchError = false;
        for (const auto& message : log.Messages(eng::LogType::Error)) {
            // Searching at position 0 only makes this a test of how the message begins. The rest
            // stays open, as the reason differs between a refused connection, a bad certificate
            // and a timeout.
            if (message.rfind(
                    "[REMOTECONFIG] 1st remote config error: Error while fetching remote config from " +
                        c.base + "/configs/version/" + GAME_ID + "/1.0: ",
                    0) == 0) {
                sawFetchError = true;
            }
            // The address is logged without its query, which holds the identifiers. This goes for
            // every error line, not just the one matched above.
            EXPECT_EQ(message.find("device_id"), std::string::npos) << message;
            EXPECT_EQ(message.find(DEVICE_ID), std::string::npos) << message;
            EXPECT_EQ(message.find(TOKEN), std::string::npos) << message;
        }
        EXPECT_TRUE(sawFetchError);
        EXPECT_EQ(EventsNamed("app_start").size(), 1u);
    }
    // The connection breaks off at the certificate, before any request with token or identifiers
    // is handed over.
    EXPECT_TRUE(untrustedServer.Requests().empty());
}

TEST_F(LunvioRemoteConfigTest, ConfigurationRequestFailureIsTheSecondProblem) {
    testsupport::TestHttpServer server;  // plain http on loopback is allowed for the test address
    server.Server().Get(R"(/configs/version/.*)", [&server](const httplib::Request&, httplib::Response& res) {
        // The query stands for a signed address. In the second expected line the status follows
        // directly after gone.json, so the signature is left out of the log.
        res.set_content(nlohmann::json{{"url", server.BaseUrl() + "/gone.json?sig=secret"}}.dump(),
                        "application/json");
    });
    server.Start();
    eng::LogCapture log;
    StartApp(server.BaseUrl());
    ASSERT_TRUE(RunUntilReady());
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "Problem with getting 2nd remote config from URL: " +
                                                      server.BaseUrl() + "/gone.json"));
    EXPECT_TRUE(log.Contains(eng::LogType::Error,
                             "[REMOTECONFIG] 2nd remote config error: Error while fetching "
                             "remote config from " +
                                 server.BaseUrl() + "/gone.json: HTTP/1.1 404"));
    // The index and one attempt at the configuration, with no second try after the 404.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(LunvioRemoteConfigTest, IndexAddressShapeAndRequestIds) {
    StartApp("https://backend.test");
    // A space and an ampersand show that the value is escaped; a bare ampersand would end it and
    // begin another parameter.
    LunvioManager::Sdk().deviceIDFA = "a b&c";
    std::string first = LunvioRemoteConfig::BuildRemoteConfigUrl();
    std::string second = LunvioRemoteConfig::GetRemoteConfigUrl();
    std::regex shape(std::string("https://backend\\.test/configs/version/") + GAME_ID +
                     "/1\\.0\\?request_id=([1-8][0-9]{8})&device_idfa=a%20b%26c&device_id=" + DEVICE_ID);
    // The matches point into first and second, so both strings are kept as variables for as long
    // as the matches are read.
    std::smatch a, b;
    ASSERT_TRUE(std::regex_match(first, a, shape)) << first;
    ASSERT_TRUE(std::regex_match(second, b, shape)) << second;
    // Each of the two calls draws a new request id, though the rest of the address is the same.
    EXPECT_NE(a[1], b[1]);
}

TEST_F(LunvioRemoteConfigTest, ShippedAndCachedConfigurationAndTheirGdprText) {
    struct Case {
        const char* gdpr;
        bool expected;
        bool error;
    };
    // Upper case and surrounding spaces are accepted. Any other word, such as "yes", counts as
    // false and is logged as an error.
    for (auto c : {Case{"TRUE", true, false}, Case{" false ", false, false}, Case{"yes", false, true}}) {
        SCOPED_TRACE(c.gdpr);
        std::string text =
            std::string(R"({"game_config":{"GameVersionKey":"Shipped"},"debug":true,"gdpr":")") + c.gdpr +
            "\"}";
        // This is the configuration shipped with the app. The cached one is looked for first,
        // which explains the "not found" line expected below.
        std::ofstream(dir / "content" / "text" / CacheName()) << text;
        eng::LogCapture log;
        StartApp("");
        ASSERT_TRUE(RunUntilReady());
        // Checked in the "yes" round as well: a gdpr text that cannot be read must not cost the
        // rest of the configuration.
        EXPECT_EQ(LunvioManager::Sdk().remoteConfig.GameVersionKey, "Shipped");
        EXPECT_TRUE(LunvioRemoteConfig::debug);
        EXPECT_EQ(LunvioRemoteConfig::gdpr, c.expected);
        EXPECT_TRUE(log.Contains(eng::LogType::Info, "Local GameConfig for version 1.0 not found"));
        bool sawError = false;
        for (const auto& m : log.Messages(eng::LogType::Error)) {
            if (m.rfind("LoadLocalGameConfig Resources exception: ", 0) == 0) sawError = true;
        }
        EXPECT_EQ(sawError, c.error);
    }
}

TEST_F(LunvioRemoteConfigTest, FirstLaunchWithoutNetworkOrResourceAppliesNothing) {
    eng::LogCapture log;
    StartApp("http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()));
    ASSERT_TRUE(RunUntilReady());
    // With neither a cached nor a shipped configuration the defaults stay in force, and the launch
    // still gets as far as app_start.
    EXPECT_EQ(LunvioManager::Sdk().remoteConfig.GameVersionKey, "Version-0");
    EXPECT_EQ(LunvioRemoteConfig::version, "");
    EXPECT_TRUE(log.Contains(eng::LogType::Info, "Local GameConfig for version 1.0 not found"));
    EXPECT_EQ(EventsNamed("app_start")[0]["app_ver"], "1.0");
}
