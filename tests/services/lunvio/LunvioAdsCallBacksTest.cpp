/*
 * Checks how ad mediation callbacks turn into studio events. The first tests call the static text
 * builders directly and compare exact strings; the later ones start the app, invoke the callbacks
 * and read what the plugin collected. One shared sample ad feeds both kinds, so the values
 * expected in events trace back to it. The callbacks have an effect only once the app is ready,
 * and app_start then comes before their events.
 */
#include "support/LunvioTestFixture.h"

using namespace lunviotest;
using eng::AdMediationAdInfo;
using eng::AdMediationCallbacks;
using eng::AdMediationErrorInfo;

namespace {

AdMediationAdInfo Ad() {
    AdMediationAdInfo ad;
    ad.AdUnitIdentifier = "unit-1";
    ad.NetworkName = "NetA";
    ad.NetworkPlacement = "np-7";
    ad.CreativeIdentifier = "cr-3";
    ad.Placement = "own";
    ad.Revenue = 0.0025;
    ad.WaterfallInfo.Name = "wf";
    ad.WaterfallInfo.LatencyMillis = 340;
    // One response without an error and one with, so both forms of a waterfall entry are covered.
    ad.WaterfallInfo.NetworkResponses = {
        {"NetA", "AdLoaded", 120, std::nullopt},
        {"NetB", "FailedToLoad", 220, eng::AdMediationNetworkError{204, "NoFill", "No fill"}}};
    return ad;
}

}  // namespace

class LunvioAdsCallBacksTest : public LunvioTest {
protected:
    void Ready() {
        // Nothing listens on this port, so start-up goes through with an unreachable backend and
        // no outside answer can affect the events.
        StartApp("http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()));
        ASSERT_TRUE(RunUntilReady());
    }
};

TEST_F(LunvioAdsCallBacksTest, LoadTextWaterfallAndRevenueCpm) {
    // The text is compared exactly, including the space inside the quotes before wf and unit-1 and
    // the one before a comma. Parsing it instead would hide a change in spacing.
    EXPECT_EQ(
        LunvioAdsCallBacks::LoadText(Ad()),
        R"({"waterfall_info_name": " wf", "waterfall_info_latency": "340", "network": "NetA", )"
        R"("ad_unit_identifier": " unit-1" , "network_placement":"np-7", "creative_identifier":"cr-3", )"
        R"("placement": "own", "revenue_cpm": "250"})");
    // A response without an error still has both error fields, as empty strings. For the other,
    // error_code carries the text NoFill and not the number 204.
    EXPECT_EQ(
        LunvioAdsCallBacks::WaterfallText(Ad().WaterfallInfo),
        R"([{"network_name":"NetA","ad_load_state":"AdLoaded", "latency":"120", "error_code":"", )"
        R"("error_message":""},{"network_name":"NetB","ad_load_state":"FailedToLoad", "latency":"220", )"
        R"("error_code":"NoFill", "error_message":"No fill"}])");
    EXPECT_EQ(LunvioAdsCallBacks::WaterfallText({}), "[]");
    // The factor is 100000: 0.0025 gives 250 and 0.0123456 gives 1234.56, with no trailing zeros
    // or decimal point on the whole number.
    EXPECT_EQ(LunvioAdsCallBacks::RevenueCpm(0.0025), "250");
    EXPECT_EQ(LunvioAdsCallBacks::RevenueCpm(0.0123456), "1234.56");
}

TEST_F(LunvioAdsCallBacksTest, FailureTextAndEscapedInsertions) {
    AdMediationErrorInfo error;
    error.Code = -1009;
    error.Message = "No \"network\"\\ here";
    error.WaterfallInfo.Name = "w";
    error.WaterfallInfo.LatencyMillis = 12;
    std::string text = LunvioAdsCallBacks::FailureText(error);
    EXPECT_EQ(text,
              R"({"error_info": "Code: -1009, Message: No \"network\"\\ here", "waterfall_info_name": " w", )"
              R"("waterfall_info_latency": "12" })");
    // Parsing gives back the original message, which shows that the quotes and the backslash were
    // escaped once and not twice.
    EXPECT_EQ(nlohmann::json::parse(text)["error_info"], "Code: -1009, Message: No \"network\"\\ here");
    auto ad = Ad();
    ad.NetworkName = "Net\"X";
    // Only the second response has an error to change. The line break matters because a raw one
    // inside a JSON string would make the parser throw.
    ad.WaterfallInfo.NetworkResponses[1].Error->Message = "bad \"fill\"\n";
    EXPECT_EQ(nlohmann::json::parse(LunvioAdsCallBacks::LoadText(ad))["network"], "Net\"X");
    EXPECT_EQ(nlohmann::json::parse(LunvioAdsCallBacks::WaterfallText(ad.WaterfallInfo))[1]["error_message"],
              "bad \"fill\"\n");
}

TEST_F(LunvioAdsCallBacksTest, InterstitialLoadSendsTheEventThenItsWaterfall) {
    AdMediationCallbacks::OnInterstitialLoaded.Invoke("unit-1", Ad());  // before ready: not subscribed
    Ready();
    AdMediationCallbacks::OnInterstitialLoaded.Invoke("unit-1", Ad());
    const auto& events = plugin->Events();
    // Three events although the callback was invoked twice: the call made before start-up left no
    // trace.
    ASSERT_EQ(events.size(), 3u);  // app_start, int_loaded, waterfall_info_int_loaded
    EXPECT_EQ(events[1].EventName, "int_loaded");
    auto loaded = nlohmann::ordered_json::parse(events[1].EventJson);
    // The context is the load text stored as a string, so it is compared as text. It holds the
    // revenue as 250, while the event's own revenue field keeps 0.0025.
    EXPECT_EQ(loaded["context"], LunvioAdsCallBacks::LoadText(Ad()));
    EXPECT_EQ(loaded["placement"], "");  // the placement memory is empty in this game
    EXPECT_EQ(loaded["ad_network"], "NetA");
    EXPECT_EQ(loaded["network_placement_id"], "np-7");
    EXPECT_EQ(loaded["revenue"], 0.0025);
    EXPECT_EQ(loaded["batch_mode"], true);
    EXPECT_EQ(events[2].EventName, "waterfall_info_int_loaded");
    EXPECT_EQ(nlohmann::ordered_json::parse(events[2].EventJson)["context"],
              LunvioAdsCallBacks::WaterfallText(Ad().WaterfallInfo));
}

TEST_F(LunvioAdsCallBacksTest, EveryCallbackGivesItsEvents) {
    Ready();
    // Sent first because the later rewarded events are expected to carry its placement, revive,
    // although the sample ad names its own placement as own.
    LunvioSpace::LunvioManager::SendAdEvent("rew_start", "revive", "", true);
    AdMediationErrorInfo error;
    error.Message = "timeout";
    AdMediationCallbacks::OnInterstitialLoadFailed.Invoke("u", error);
    AdMediationCallbacks::OnInterstitialDisplayed.Invoke("u", Ad());
    AdMediationCallbacks::OnInterstitialRevenuePaid.Invoke("u", Ad());
    AdMediationCallbacks::OnRewardedLoaded.Invoke("u", Ad());
    AdMediationCallbacks::OnRewardedLoadFailed.Invoke("u", error);
    AdMediationCallbacks::OnRewardedReceivedReward.Invoke("u", "coins", 1, Ad());
    AdMediationCallbacks::OnRewardedRevenuePaid.Invoke("u", Ad());
    AdMediationCallbacks::OnBannerRevenuePaid.Invoke("u", Ad());
    AdMediationCallbacks::OnBannerLoadFailed.Invoke("u", error);
    struct Expect {
        const char* name;
        const char* placement;
        const char* context;  // nullptr: not compared
        bool batch;
    };
    // The order follows the calls above. Two opening events and nine callbacks make sixteen
    // entries, as the load, load failure and banner revenue callbacks give two events each and the
    // other four give one.
    std::vector<Expect> expected = {
        {"app_start", "", nullptr, true},
        {"rew_start", "revive", "", true},
        {"int_not_loaded", "", nullptr, true},
        {"waterfall_info_int_not_loaded", "", "[]", true},
        {"int_shown", "", "", false},
        {"int_paid", "", "", false},
        {"rew_loaded", "revive", nullptr, true},
        {"waterfall_info_rew_loaded", "", nullptr, true},
        {"rew_not_loaded", "revive", nullptr, true},
        {"waterfall_info_rew_not_loaded", "", "[]", true},
        {"rew_shown", "revive", "revive", false},
        {"rew_paid", "revive", "revive", false},
        {"banner_shown", "banner", "", true},
        {"banner_paid", "banner", "", true},
        {"banner_not_loaded", "", nullptr, true},
        {"waterfall_info_banner_not_loaded", "", "[]", true},
    };
    const auto& events = plugin->Events();
    // Must hold before the loop and the fixed indexes 2, 12 and 13 below, which rely on this exact
    // sequence.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(events[i].EventName, expected[i].name);
        auto record = nlohmann::ordered_json::parse(events[i].EventJson);
        EXPECT_EQ(record["placement"], expected[i].placement);
        if (expected[i].context) {
            EXPECT_EQ(record["context"], expected[i].context);
        }
        EXPECT_EQ(record["batch_mode"], expected[i].batch);
    }
    EXPECT_EQ(nlohmann::ordered_json::parse(events[2].EventJson)["context"],
              LunvioAdsCallBacks::FailureText(error));
    auto banner = nlohmann::ordered_json::parse(events[12].EventJson);
    EXPECT_EQ(banner["revenue"], 0.0025);
    // Compares the raw text from the placement field to the end, so the shown and paid banner
    // events must agree in all of that part; what comes before it, such as a differing name, is
    // left out.
    EXPECT_EQ(events[12].EventJson.substr(events[12].EventJson.find("\"placement\"")),
              events[13].EventJson.substr(events[13].EventJson.find("\"placement\"")));
}
