/*
 * Translates callbacks of the ad mediation SDK into LunvioManager events. Init subscribes one
 * lambda for each callback: load and failure handlers send an ad event with a JSON context and
 * then a plain event with the waterfall list, while the shown and paid handlers send ad events
 * alone. Interstitial and rewarded events carry the placement found in the two static optionals
 * when the callback runs, so it has to be set before the ad event it belongs to. The removers
 * collected in g_unsubscribe undo the subscriptions and also tell Init whether it has already run.
 */
#include "services/lunvio/LunvioAdsCallBacks.h"

#include <cstdio>
#include <vector>

#include "engine/sdk/AdMediationCallbacks.h"
#include "services/lunvio/JsonText.h"
#include "services/lunvio/LunvioManager.h"

using eng::AdMediationAdInfo;
using eng::AdMediationCallbacks;
using eng::AdMediationErrorInfo;
using LunvioSpace::JsonText;
using LunvioSpace::LunvioManager;

// Both placements are unset at start; until a value is assigned, events carry an empty placement.
std::optional<std::string> LunvioAdsCallBacks::InterstitialPlacement;
std::optional<std::string> LunvioAdsCallBacks::RewardedPlacement;

namespace {

// Subscriptions, so the handlers are added once and tests can take them off again.
std::vector<std::function<void()>> g_unsubscribe;

std::string Interstitial() {
    return LunvioAdsCallBacks::InterstitialPlacement.value_or("");
}
std::string Rewarded() {
    return LunvioAdsCallBacks::RewardedPlacement.value_or("");
}

// Adds the network name, network placement and revenue of a known ad. The load failure handlers
// have no such ad and call the shorter SendAdEvent overload instead.
void Revenue(const std::string& name, const std::string& placement, const AdMediationAdInfo& ad,
             const std::string& context, bool batch) {
    LunvioManager::SendAdEvent(name, placement, ad.NetworkName, ad.NetworkPlacement, ad.Revenue, context,
                               batch);
}

// The remover keeps a reference to the callback, not a copy, so the callback must live as long as
// its entry in g_unsubscribe. The static members of AdMediationCallbacks passed by Init meet this.
template <typename Callback, typename Handler>
void Subscribe(Callback& callback, Handler handler) {
    auto id = callback.Add(std::move(handler));
    g_unsubscribe.push_back([&callback, id] { callback.Remove(id); });
}

}  // namespace

std::string LunvioAdsCallBacks::RevenueCpm(double revenue) {
    // The longest text this format yields has 22 characters, such as a negative number with a
    // three-digit exponent, so nothing is cut.
    char buffer[64];
    // Up to 15 significant digits are kept and trailing zeros dropped: a revenue of 0.0123 gives
    // "1230". Very small results switch to exponent form, so 0.00000000025 gives "2.5E-05".
    std::snprintf(buffer, sizeof(buffer), "%.15G", revenue * 100 * 1000);
    return buffer;
}

// Builds the object by hand, so each free text must pass through Escape or a quotation mark in it
// would break the JSON. Latency and revenue are written as quoted strings, not as JSON numbers.
std::string LunvioAdsCallBacks::LoadText(const AdMediationAdInfo& ad) {
    auto e = [](const std::string& text) { return JsonText::Escape(text); };
    return "{\"waterfall_info_name\": \" " + e(ad.WaterfallInfo.Name) + "\", " +
           "\"waterfall_info_latency\": \"" + std::to_string(ad.WaterfallInfo.LatencyMillis) + "\", " +
           "\"network\": \"" + e(ad.NetworkName) + "\", " + "\"ad_unit_identifier\": \" " +
           e(ad.AdUnitIdentifier) + "\" , " + "\"network_placement\":\"" + e(ad.NetworkPlacement) + "\", " +
           "\"creative_identifier\":\"" + e(ad.CreativeIdentifier) + "\", " + "\"placement\": \"" +
           e(ad.Placement) + "\", " + "\"revenue_cpm\": \"" + RevenueCpm(ad.Revenue) + "\"}";
}

// Carries the error's text and the waterfall's name and latency; network, creative and revenue
// appear only in LoadText, which has an ad to take them from.
std::string LunvioAdsCallBacks::FailureText(const AdMediationErrorInfo& error) {
    return "{\"error_info\": \"" + JsonText::Escape(error.ToString()) + "\", \"waterfall_info_name\": \" " +
           JsonText::Escape(error.WaterfallInfo.Name) + "\", \"waterfall_info_latency\": \"" +
           std::to_string(error.WaterfallInfo.LatencyMillis) + "\" }";
}

// Writes one object per network response, in the waterfall's order; a waterfall without responses
// gives "[]".
std::string LunvioAdsCallBacks::WaterfallText(const eng::AdMediationWaterfall& waterfall) {
    std::string text = "[";
    bool first = true;
    for (const auto& response : waterfall.NetworkResponses) {
        // The comma goes before each element but the first, so none trails at the end of the list.
        if (!first) text += ",";
        first = false;
        // A response without an error gets an empty code and message, so each element has the same
        // five keys.
        std::string code = response.Error ? response.Error->CodeName : "";
        std::string message = response.Error ? response.Error->Message : "";
        text += "{\"network_name\":\"" + JsonText::Escape(response.NetworkName) + "\",\"ad_load_state\":\"" +
                JsonText::Escape(response.LoadState) + "\", \"latency\":\"" +
                std::to_string(response.LatencyMillis) + "\", \"error_code\":\"" + JsonText::Escape(code) +
                "\", \"error_message\":\"" + JsonText::Escape(message) + "\"}";
    }
    return text + "]";
}

void LunvioAdsCallBacks::SendWaterfallInfo(const std::string& eventName, const AdMediationAdInfo& adInfo) {
    LunvioManager::SendEvent(eventName, WaterfallText(adInfo.WaterfallInfo));
}

void LunvioAdsCallBacks::SendWaterfallErrorInfo(const std::string& eventName,
                                                const AdMediationErrorInfo& error) {
    LunvioManager::SendEvent(eventName, WaterfallText(error.WaterfallInfo));
}

void LunvioAdsCallBacks::Init() {
    // A filled list means the handlers are in place; subscribing them again would send each event
    // twice.
    if (!g_unsubscribe.empty()) return;
    Subscribe(AdMediationCallbacks::OnInterstitialLoaded,
              [](const std::string&, const AdMediationAdInfo& ad) {
                  Revenue("int_loaded", Interstitial(), ad, LoadText(ad), true);
                  SendWaterfallInfo("waterfall_info_int_loaded", ad);
              });
    // The ad event tells why the load failed as a whole, and the plain event after it lists how
    // each network answered.
    Subscribe(AdMediationCallbacks::OnInterstitialLoadFailed,
              [](const std::string&, const AdMediationErrorInfo& error) {
                  LunvioManager::SendAdEvent("int_not_loaded", Interstitial(), FailureText(error), true);
                  SendWaterfallErrorInfo("waterfall_info_int_not_loaded", error);
              });
    Subscribe(AdMediationCallbacks::OnInterstitialDisplayed,
              [](const std::string&, const AdMediationAdInfo& ad) {
                  // The context of shown and paid events is the placement text itself, not a JSON
                  // object as in the load events.
                  Revenue("int_shown", Interstitial(), ad, Interstitial(), false);
              });
    Subscribe(AdMediationCallbacks::OnInterstitialRevenuePaid,
              [](const std::string&, const AdMediationAdInfo& ad) {
                  Revenue("int_paid", Interstitial(), ad, Interstitial(), false);
              });
    Subscribe(AdMediationCallbacks::OnRewardedLoaded, [](const std::string&, const AdMediationAdInfo& ad) {
        Revenue("rew_loaded", Rewarded(), ad, LoadText(ad), true);
        SendWaterfallInfo("waterfall_info_rew_loaded", ad);
    });
    Subscribe(AdMediationCallbacks::OnRewardedLoadFailed,
              [](const std::string&, const AdMediationErrorInfo& error) {
                  LunvioManager::SendAdEvent("rew_not_loaded", Rewarded(), FailureText(error), true);
                  SendWaterfallErrorInfo("waterfall_info_rew_not_loaded", error);
              });
    // The rew_shown event hangs on the received reward, not on the display, so an ad that gives no
    // reward is not counted as shown.
    Subscribe(AdMediationCallbacks::OnRewardedReceivedReward,
              [](const std::string&, const std::string&, int, const AdMediationAdInfo& ad) {
                  Revenue("rew_shown", Rewarded(), ad, Rewarded(), false);
              });
    Subscribe(AdMediationCallbacks::OnRewardedRevenuePaid,
              [](const std::string&, const AdMediationAdInfo& ad) {
                  Revenue("rew_paid", Rewarded(), ad, Rewarded(), false);
              });
    // One paid banner impression stands for both facts: it sends banner_shown and then banner_paid
    // with the same ad data. The placement is the fixed text "banner", as no static holds one for
    // banners.
    Subscribe(AdMediationCallbacks::OnBannerRevenuePaid, [](const std::string&, const AdMediationAdInfo& ad) {
        Revenue("banner_shown", "banner", ad, "", true);
        Revenue("banner_paid", "banner", ad, "", true);
    });
    Subscribe(AdMediationCallbacks::OnBannerLoadFailed,
              [](const std::string&, const AdMediationErrorInfo& error) {
                  LunvioManager::SendAdEvent("banner_not_loaded", "", FailureText(error), true);
                  SendWaterfallErrorInfo("waterfall_info_banner_not_loaded", error);
              });
}

// The removers must run before the list is cleared, because they hold the only copies of the
// subscription ids. The empty list then lets Init subscribe afresh.
void LunvioAdsCallBacks::ResetForTests() {
    for (auto& unsubscribe : g_unsubscribe) unsubscribe();
    g_unsubscribe.clear();
    InterstitialPlacement.reset();
    RewardedPlacement.reset();
}
