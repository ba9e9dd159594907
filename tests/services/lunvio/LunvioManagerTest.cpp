#include <regex>

#include "engine/io/Preferences.h"
#include "engine/serial/json/JsonSerializer.h"
#include "services/lunvio/Lunvio.h"
#include "support/LunvioTestFixture.h"

using namespace lunviotest;
using LunvioSpace::LunvioManager;

namespace {

// Nothing listens on this port, so the configuration request fails quickly and start-up goes on
// with the app's own version and default settings.
std::string ClosedBase() {
    return "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort());
}

}  // namespace

class LunvioManagerTest : public LunvioTest {};

TEST_F(LunvioManagerTest, FirstLaunchCountsFillsTheDeviceIdAndWritesTheFile) {
    StartApp(ClosedBase());
    EXPECT_TRUE(LunvioManager::Sdk().initStarted);
    EXPECT_EQ(eng::Preferences::GetInt("lunvio_game_start_count"), 1);
    EXPECT_EQ(LunvioManager::Sdk().gameStartCount, 1);
    EXPECT_EQ(LunvioManager::Sdk().deviceId, DEVICE_ID);
    // Compared as exact text, so the order of the fields and the form of the numbers count too,
    // such as 0.0 for the offline time.
    EXPECT_EQ(
        Read(DataFile("LunvioSettings.json")),
        std::string(R"({"deviceId":")") + DEVICE_ID +
            R"(","source":"","campaign":"","creative":"","tracker":"","externalDeviceId":"","sourceAppId":"",)"
            R"("offlineTime":0.0,"level":0,"stage":0,"trackingPopupShown":false,"registeredSKAD":false})");
    ASSERT_NE(LunvioManager::Sdk().instance, nullptr);
    EXPECT_EQ(LunvioManager::Sdk().instance->GetName(), "[Lunvio]");

    // A second Init in the same process changes nothing.
    auto* first = LunvioManager::Sdk().instance;
    LunvioManager::Init();
    EXPECT_EQ(LunvioManager::Sdk().instance, first);
    EXPECT_EQ(eng::Preferences::GetInt("lunvio_game_start_count"), 1);
    EXPECT_EQ(plugin->LookupCount(), 1);

    // Next launch: counted again, the stored identifier is kept.
    eng::DeviceInfo::OverrideDeviceUniqueIdentifier("another-id");
    StartApp(ClosedBase());
    EXPECT_EQ(LunvioManager::Sdk().gameStartCount, 2);
    EXPECT_EQ(LunvioManager::Sdk().deviceId, DEVICE_ID);
}

TEST_F(LunvioManagerTest, InvalidSettingsFileLogsAndIsRewritten) {
    // Written before StartApp, because the settings are read during start-up. The broken text is
    // logged and then replaced by a valid file that already holds the device identifier.
    std::ofstream(DataFile("LunvioSettings.json")) << "{not json";
    eng::LogCapture log;
    StartApp(ClosedBase());
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "Lunvio save file was invalid!"));
    auto saved = eng::JsonSerializer::FromJson<LunvioSpace::LunvioSavedSettings>(
        Read(DataFile("LunvioSettings.json")));
    EXPECT_EQ(saved.deviceId, DEVICE_ID);
    // No temporary file may be left beside the settings once they are saved.
    EXPECT_FALSE(std::filesystem::exists(DataFile("LunvioSettings.json.tmp")));
}

TEST_F(LunvioManagerTest, SettingsAttributionIsCopiedAndAKnownDeviceIdIsKept) {
    // Holds only some of the fields plus one the settings do not know. The unknown one is ignored,
    // and the level goes on into the first app_start.
    std::ofstream(DataFile("LunvioSettings.json"))
        << R"({"deviceId":"kept","source":"ads","campaign":"winter","level":4,"extra":1})";
    StartApp(ClosedBase());
    EXPECT_EQ(LunvioManager::Sdk().deviceId, "kept");
    EXPECT_EQ(LunvioManager::Sdk().source, "ads");
    EXPECT_EQ(LunvioManager::Sdk().campaign, "winter");
    // Turns false here, where the settings already name a source.
    EXPECT_FALSE(LunvioManager::CheckSource());
    ASSERT_TRUE(RunUntilReady());
    auto event = EventsNamed("app_start").at(0);
    EXPECT_EQ(event["level"], 4);
    EXPECT_EQ(event["source"], "ads");
    EXPECT_EQ(event["device_id"], "kept");
}

TEST_F(LunvioManagerTest, AdvertisingIdIsReadOncePerFrameThenTheFetchStarts) {
    plugin->SetAnswerAfterFrames(4);
    testsupport::TestHttpServer server;
    server.Server().Get(R"(/configs/version/.*)",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.Start();
    StartApp(server.BaseUrl());
    // determineAdvertisingInfo ran inside Init, before the first frame.
    EXPECT_EQ(plugin->LookupCount(), 1);
    EXPECT_TRUE(plugin->CheckIdfaReadFrames().empty());
    ASSERT_TRUE(RunUntilReady());
    // One check per frame, from 1 to 4, and the identifier itself is read only in frame 4, when
    // the check first succeeds.
    EXPECT_EQ(plugin->CheckIdfaReadFrames(), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(plugin->IdfaReadFrames(), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(LunvioManager::Sdk().deviceIDFA, eng::LunvioJavaStandIn::DEFAULT_ADVERTISING_ID);
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The request already carries the identifier, so it was sent after the lookup had ended and
    // not beside it.
    EXPECT_EQ(requests[0].Params.at("device_idfa"), eng::LunvioJavaStandIn::DEFAULT_ADVERTISING_ID);
}

TEST_F(LunvioManagerTest, AHungOrAbsentLookupGivesTheZeroIdentifier) {
    plugin->SetNeverAnswers(true);
    StartApp(ClosedBase());
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LunvioManager::Sdk().deviceIDFA, "00000000-0000-0000-0000-000000000000");
    // The lower bound shows that the whole wait was used, the upper one that start-up went on
    // within a second of its end.
    EXPECT_GE(eng::Time::RealtimeSinceStartup(), LunvioManager::IDFA_WAIT_SECONDS);
    EXPECT_LT(eng::Time::RealtimeSinceStartup(), LunvioManager::IDFA_WAIT_SECONDS + 1);

    // Removed before StartApp, since the lookup begins inside Init. With no class to call, the
    // result is the same zero identifier as after a wait that ran out.
    eng::AndroidJavaClass::Unregister(eng::LunvioJavaStandIn::CLASS_NAME);
    StartApp(ClosedBase());
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LunvioManager::Sdk().deviceIDFA, "00000000-0000-0000-0000-000000000000");
}

TEST_F(LunvioManagerTest, AppStartContextAndTheEventRecord) {
    StartApp(ClosedBase());
    ASSERT_TRUE(RunUntilReady());
    ASSERT_EQ(plugin->Events().size(), 1u);
    const auto& start = plugin->Events()[0];
    EXPECT_EQ(start.EventName, "app_start");
    EXPECT_EQ(start.Fps, "");
    // The ordered variant keeps the keys as they were sent; the plain json type would sort them
    // and hide a changed order.
    auto record = nlohmann::ordered_json::parse(start.EventJson);
    EXPECT_TRUE(std::regex_match(record["context"].get<std::string>(),
                                 std::regex("11-01-2023; Load time: [0-9]+ms")));
    // The load time differs from run to run, so it is matched by pattern above and blanked before
    // the rest is compared word for word.
    record["context"] = "";
    EXPECT_EQ(
        record.dump(),
        std::string(R"({"level":0,"stage":0,"context":"","app_ver":"1.0","device":")") +
            LunvioManager::Sdk().device + R"(","device_id":")" + DEVICE_ID + R"(","device_idfa":")" +
            eng::LunvioJavaStandIn::DEFAULT_ADVERTISING_ID + R"(","device_os":")" +
            LunvioManager::Sdk().deviceOS +
            R"(","source":"","campaign":"","creative":"","tracker":"","external_device_id":"",)"
            R"("source_app_id":"","placement":"","ad_network":"","network_placement_id":"","revenue":0.0,)"
            R"("batch_mode":true})");
}

TEST_F(LunvioManagerTest, TheGateDropsEarlyAndNamelessEventsAndClampsRevenue) {
    StartApp(ClosedBase());
    // Dropped for good, not queued: the event is still absent after the SDK has become ready.
    LunvioManager::SendEvent("too_early", "");
    ASSERT_TRUE(RunUntilReady());
    LunvioManager::SendEvent("", "ctx");
    // A revenue of -1 is sent as 0.0, but -0.5 goes out unchanged, so negative amounts as such are
    // not clamped.
    LunvioManager::SendAdEvent("paid", "p", "net", "np", -1, "c", false);
    LunvioManager::SendAdEvent("paid", "p", "net", "np", -0.5, "c", false);
    EXPECT_TRUE(EventsNamed("too_early").empty());
    EXPECT_TRUE(EventsNamed("").empty());
    auto paid = EventsNamed("paid");
    ASSERT_EQ(paid.size(), 2u);
    // Comparing the dumped text tells 0.0 from 0, which a comparison of numbers would treat as
    // equal.
    EXPECT_EQ(paid[0]["revenue"].dump(), "0.0");
    EXPECT_EQ(paid[1]["revenue"].dump(), "-0.5");
    EXPECT_EQ(paid[1]["batch_mode"], false);
    EXPECT_EQ(paid[1]["ad_network"], "net");
    EXPECT_EQ(paid[1]["network_placement_id"], "np");
}

TEST_F(LunvioManagerTest, FocusRegainedAfter120SecondsInitialisesAgain) {
    StartApp(ClosedBase());
    ASSERT_TRUE(RunUntilReady());
    double now = 1'700'000'000;
    // The manager reads the time through this function, and the capture by reference lets the test
    // move the clock just by adding to now.
    LunvioManager::Sdk().utcNowSource = [&now] { return now; };
    auto* manager = LunvioManager::Sdk().instance;
    manager->OnApplicationFocus(true);  // never lost: nothing
    EXPECT_EQ(plugin->InitCount(), 1);
    struct Case {
        double away;
        bool again;
    };
    // The limit is inclusive: 119 seconds away changes nothing, 120 starts the SDK again.
    for (auto [away, again] : {Case{119, false}, Case{120, true}}) {
        // The counts are taken anew in each round, so a round is judged only by what it adds
        // itself.
        int inits = plugin->InitCount();
        size_t starts = EventsNamed("app_start").size();
        manager->OnApplicationFocus(false);
        now += away;
        manager->OnApplicationFocus(true);
        EXPECT_EQ(plugin->InitCount(), inits + (again ? 1 : 0)) << away;
        EXPECT_EQ(EventsNamed("app_start").size(), starts + (again ? 1 : 0)) << away;
    }
    // A repeated start sends an empty context, unlike the first app_start, which carries date and
    // load time.
    EXPECT_EQ(EventsNamed("app_start").back()["context"], "");
    // A pause stamps the time too.
    manager->OnApplicationPause(true);
    now += 200;
    manager->OnApplicationPause(false);
    manager->OnApplicationFocus(true);
    // One from the launch, one from the 120 second absence and one from the 200 second pause.
    EXPECT_EQ(plugin->InitCount(), 3);
}

TEST_F(LunvioManagerTest, LevelStartIsRememberedAcrossRestarts) {
    StartApp(ClosedBase());
    ASSERT_TRUE(RunUntilReady());
    // The stage is remembered apart from the level. Events sent later carry both, 15 and 3, while
    // level_start itself goes out with stage 0.
    LunvioManager::StageStart(1, 3, "s");
    LunvioManager::LevelStart(15, "ctx");
    EXPECT_TRUE(LunvioManager::Sdk()._level_started);
    LunvioManager::SendEvent("plain", "c");
    auto plain = EventsNamed("plain").at(0);
    EXPECT_EQ(plain["level"], 15);
    EXPECT_EQ(plain["stage"], 3);
    auto start = EventsNamed("level_start").at(0);
    EXPECT_EQ(start["level"], 15);
    EXPECT_EQ(start["stage"], 0);
    LunvioManager::LevelFail(15, "f");
    // Failing a level ends it but does not forget its number, as the next launch shows.
    EXPECT_FALSE(LunvioManager::Sdk()._level_started);

    StartApp(ClosedBase());
    ASSERT_TRUE(RunUntilReady());
    // Level and stage come back from the settings file in time for the very first event of the new
    // launch.
    EXPECT_EQ(EventsNamed("app_start").at(0)["level"], 15);
    EXPECT_EQ(EventsNamed("app_start").at(0)["stage"], 3);
}

TEST_F(LunvioManagerTest, NamedEventTexts) {
    StartApp(ClosedBase());
    ASSERT_TRUE(RunUntilReady());
    LunvioManager::SoftIncome(5, 105, "shop");
    LunvioManager::HardOutcome(2, 0, "a \"quoted\" place");
    EXPECT_EQ(EventsNamed("soft_income").at(0)["context"], R"({"amount":5,"total":105,"place":"shop"})");
    std::string hard = EventsNamed("hard_outcome").at(0)["context"];
    // The quotes have to be escaped inside the context. Parsing it shows that the text is valid
    // JSON and that the place comes back unchanged.
    EXPECT_EQ(nlohmann::json::parse(hard)["place"], "a \"quoted\" place");

    struct Case {
        double seconds;
        int session;
        const char* text;
    };
    // Halves go to the even number, so 12.5 becomes 12 and 13.5 becomes 14. The space before the
    // number is part of the expected text.
    for (auto [seconds, session, text] : {Case{12.5, 3, R"({"load_time": " 12","session_nr": "3"})"},
                                          Case{13.5, 3, R"({"load_time": " 14","session_nr": "3"})"},
                                          Case{0.4, 1, R"({"load_time": " 0","session_nr": "1"})"}}) {
        EXPECT_EQ(LunvioManager::GameLoadTimeContext(seconds, session), text);
    }
}

TEST_F(LunvioManagerTest, GameStartIsSentOncePerProcess) {
    StartApp(ClosedBase());
    ASSERT_TRUE(RunUntilReady());
    LunvioManager::LogGameLoadTime();
    LunvioManager::LogGameLoadTime();
    // Two calls after readiness give a single event.
    ASSERT_EQ(EventsNamed("game_start").size(), 1u);
    EXPECT_TRUE(std::regex_match(EventsNamed("game_start")[0]["context"].get<std::string>(),
                                 std::regex(R"(\{"load_time": " [0-9]+","session_nr": "1"\})")));

    StartApp(ClosedBase());
    // The call marks the event as sent although the gate drops it, so the later call, made when
    // the SDK is ready, sends nothing either.
    LunvioManager::LogGameLoadTime();  // before ready: uses up the one send
    ASSERT_TRUE(RunUntilReady());
    LunvioManager::LogGameLoadTime();
    EXPECT_TRUE(EventsNamed("game_start").empty());
}

TEST_F(LunvioManagerTest, PlacementMemoryFollowsStartEvents) {
    StartApp(ClosedBase());
    LunvioManager::SendAdEvent("int_start", "menu", "", true);  // written even before ready
    LunvioManager::SendAdEvent("rew_start", "revive", "", true);
    // This name is no start event, so "other" must not replace "revive". Each start event sets the
    // placement in both callback classes, whichever of them serves the ad.
    LunvioManager::SendAdEvent("rewarded-video", "other", "", true);
    EXPECT_EQ(LunvioAdsCallBacks::InterstitialPlacement, "menu");
    EXPECT_EQ(LunvioAdsCallBacksSecondary::InterstitialPlacement, "menu");
    EXPECT_EQ(LunvioAdsCallBacks::RewardedPlacement, "revive");
    EXPECT_EQ(LunvioAdsCallBacksSecondary::RewardedPlacement, "revive");
}

TEST_F(LunvioManagerTest, PingCarriesNineteenThenTwentySamples) {
    StartApp(ClosedBase());
    ASSERT_TRUE(RunUntilReady());
    auto pings = [&] {
        std::vector<eng::LunvioJavaStandIn::SentEvent> out;
        for (const auto& e : plugin->Events())
            if (e.EventName == "ping") out.push_back(e);
        return out;
    };
    // 60 * 45 is 45 seconds at 60 frames a second, a little more than two batches of about twenty
    // one-second samples need.
    ASSERT_TRUE(RunUntil([&] { return pings().size() >= 2; }, 60 * 45));
    auto list = pings();
    // Samples are counted as commas plus one. The empty list needs its own case, or it would count
    // as one sample.
    auto count = [](const std::string& text) {
        return text == "[]" ? 0 : static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
    };
    EXPECT_EQ(count(list[0].Fps), 19);
    EXPECT_EQ(count(list[1].Fps), 20);
    // Eighteen samples followed by a comma and one without make the nineteen, each between 58 and
    // 61.
    EXPECT_TRUE(std::regex_match(list[0].Fps, std::regex(R"(\[(5[89],|6[01],){18}(5[89]|6[01])\])")))
        << list[0].Fps;
    auto record = nlohmann::ordered_json::parse(list[0].EventJson);
    EXPECT_EQ(record["context"], "");
    EXPECT_EQ(record["level"], 0);
}

TEST_F(LunvioManagerTest, ALevelStartSendsWhatWasGatheredAndDropsThatSample) {
    StartApp(ClosedBase());
    ASSERT_TRUE(RunUntilReady());
    // Events up to here belong to the start-up; the search below begins after them.
    std::size_t before = plugin->Events().size();
    // Six ticks, then the level starts before the seventh.
    app->RunFrames(60 * 6 + 30);
    LunvioManager::LevelStart(9, "");
    std::vector<eng::LunvioJavaStandIn::SentEvent> pings;
    ASSERT_TRUE(RunUntil(
        [&] {
            pings.clear();
            for (std::size_t i = before; i < plugin->Events().size(); ++i)
                if (plugin->Events()[i].EventName == "ping") pings.push_back(plugin->Events()[i]);
            return !pings.empty();
        },
        120));
    // Six and not seven, because the unfinished sample is left out when the level starts.
    EXPECT_EQ(std::count(pings[0].Fps.begin(), pings[0].Fps.end(), ',') + 1, 6) << pings[0].Fps;
    auto record = nlohmann::ordered_json::parse(pings[0].EventJson);
    // The batch was gathered before level 9 began, so it is sent with the level that held at that
    // time.
    EXPECT_EQ(record["level"], 0);
    EXPECT_EQ(record["stage"], 0);
}

TEST(LunvioPing, SampleTruncatesFramesPerSecond) {
    struct Case {
        int frames;
        float seconds;
        int sample;
    };
    // 61 frames in 1.02 s are about 59.8 and give 59, where rounding would give 60.
    for (auto [frames, seconds, sample] : {Case{58, 0.98f, 59}, Case{61, 1.02f, 59}, Case{60, 1.0f, 60}}) {
        EXPECT_EQ(LunvioManager::PingSample(frames, seconds), sample) << frames << "/" << seconds;
    }
}

TEST_F(LunvioManagerTest, ConversionDataAndAttributionWaitForReadiness) {
    StartApp(ClosedBase());
    // Both calls are made before the SDK is ready and have to be held back, not dropped as
    // ordinary events are.
    LunvioManager::SendConversionData({{"af_status", "Organic"}, {"campaign", "spring"}},
                                      "{\"af_status\":\"Organic\"}");
    LunvioManager::SendAttribution("net", "camp", "crea", "trk", "ext", "group");
    EXPECT_EQ(LunvioManager::Sdk().source, "");  // nothing before the SDK is ready
    ASSERT_TRUE(RunUntilReady());
    app->RunFrame();
    auto conversion = EventsNamed("conversion_data");
    ASSERT_EQ(conversion.size(), 1u);
    EXPECT_EQ(conversion[0]["context"], "{\"af_status\":\"Organic\"}");
    // Both routines ran in the frame the SDK became ready, conversion first, then attribution.
    EXPECT_EQ(LunvioManager::Sdk().source, "net");
    EXPECT_EQ(LunvioManager::Sdk().sourceAppId, "group");
    auto saved = eng::JsonSerializer::FromJson<LunvioSpace::LunvioSavedSettings>(
        Read(DataFile("LunvioSettings.json")));
    EXPECT_EQ(saved.source, "net");
    EXPECT_EQ(saved.campaign, "camp");
    EXPECT_EQ(saved.sourceAppId, "group");
    // Goes through the short outer class, and the event still carries the tracker set by the
    // attribution.
    Lunvio::SendEvent("after", "x");
    EXPECT_EQ(EventsNamed("after").at(0)["tracker"], "trk");
    EXPECT_TRUE(Lunvio::initialized());
    EXPECT_EQ(Lunvio::appVersion(), "1.0");
}

TEST_F(LunvioManagerTest, AnotherApplicationStartsTheSdkFromScratchWithNoResetCalled) {
    StartApp(ClosedBase());
    ASSERT_TRUE(LunvioManager::Sdk().initStarted);
    // A mark left in the old state; finding it again under the next application would mean that
    // state had leaked.
    LunvioManager::Sdk().source = "ads";
    app.reset();
    // Built only after the first application is gone. From here on Sdk() must give default values,
    // down to the ten second offline wait.
    eng::Application next;  // no ResetForTests in between
    EXPECT_FALSE(LunvioManager::Sdk().initStarted);
    EXPECT_FALSE(LunvioManager::Sdk().initialized);
    EXPECT_EQ(LunvioManager::Sdk().instance, nullptr);
    EXPECT_TRUE(LunvioManager::Sdk().source.empty());
    EXPECT_FLOAT_EQ(LunvioManager::Sdk().offlineWaitForSeconds, 10.0f);
}
