#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "services/publisher/Data.h"
#include "services/publisher/PublisherManagers.h"
#include "support/ServicesTestFixture.h"

namespace {

using Vorland::SabelSDK::VorlandSDK;
using Vorland::SabelSDK::Analytics::Data;

// An advertisement service that is not ready until told, and notes what it was asked.
class ScriptedAds : public eng::publisher::IAdvertisementBase {
public:
    // Off at first, so a test has to switch it on to see the calls that wait for a ready service.
    bool Ready = false;
    std::vector<std::string> Asked;
    // Left out of Asked, so checks for readiness do not disturb the exact lists the tests compare.
    bool IsInitialized() override { return Ready; }
    void ShowBanner(std::function<void()>) override { Asked.push_back("ShowBanner"); }
    void HideBanner(std::function<void()>) override { Asked.push_back("HideBanner"); }
    bool IsInterstitialAvailable() override {
        // Noted before answering, so an empty list proves that the manager did not ask.
        Asked.push_back("IsInterstitialAvailable");
        return true;
    }
    void ShowInterstitial(const std::string& placement, std::function<void(bool)>) override {
        Asked.push_back("ShowInterstitial " + placement);
    }
    bool IsRewardedVideoAvailable() override {
        Asked.push_back("IsRewardedVideoAvailable");
        return true;
    }
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)>) override {
        Asked.push_back("ShowRewardedVideo " + placement);
    }
    void ShowTestSuite() override { Asked.push_back("ShowTestSuite"); }
};

class AdvertisementManagerTest : public servicestest::ServicesTest {
protected:
    // Keeps a typed handle to the service given to the base fixture, through which tests set Ready
    // and read Asked.
    std::shared_ptr<eng::publisher::IAdvertisementBase> MakeAds() override {
        ads = std::make_shared<ScriptedAds>();
        return ads;
    }
    std::shared_ptr<ScriptedAds> ads;
};

TEST_F(AdvertisementManagerTest, EmptyPlacementsTakeTheDefaultsWithOneWarning) {
    eng::LogCapture log;
    // Ready is still false here, yet show requests for videos and interstitials are passed on,
    // unlike the availability questions and ShowBanner in the tests below.
    VorlandSDK::Advertisement()->ShowRewardedVideo("", nullptr);
    VorlandSDK::Advertisement()->ShowRewardedVideo("revive", nullptr);
    VorlandSDK::Advertisement()->ShowInterstitial("", nullptr);
    EXPECT_EQ(ads->Asked, (std::vector<std::string>{"ShowRewardedVideo default_rewarded_video",
                                                    "ShowRewardedVideo revive",
                                                    "ShowInterstitial default_interstitial"}));
    // Three calls but two warnings: "revive" is a usable name and passes unchanged.
    EXPECT_EQ(log.Messages(eng::LogType::Warning),
              (std::vector<std::string>{"ShowRewardedVideo: PlacementName shouldn't be null or empty",
                                        "ShowInterstitial: PlacementName shouldn't be null or empty"}));
}

TEST_F(AdvertisementManagerTest, NothingIsAvailableBeforeTheServiceIsReady) {
    EXPECT_FALSE(VorlandSDK::Advertisement()->IsRewardedVideoAvailable());
    EXPECT_FALSE(VorlandSDK::Advertisement()->IsInterstitialAvailable());
    // The manager says no by itself. Had it asked the service, the scripted answer would have been
    // true and the question noted.
    EXPECT_TRUE(ads->Asked.empty());
    ads->Ready = true;
    EXPECT_TRUE(VorlandSDK::Advertisement()->IsRewardedVideoAvailable());
}

TEST_F(AdvertisementManagerTest, BannerHiddenBeforeReadyIsNeverShown) {
    VorlandSDK::Advertisement()->ShowBanner(nullptr);
    VorlandSDK::Advertisement()->HideBanner();
    app->RunFrames(3);
    ads->Ready = true;
    app->RunFrames(3);
    // The hide request is passed on even though the service is not ready, and it also cancels the
    // waiting banner: three frames with a ready service bring no ShowBanner.
    EXPECT_EQ(ads->Asked, (std::vector<std::string>{"HideBanner"}));

    // A wanted banner goes up on the first frame the service is ready.
    ads->Ready = false;
    VorlandSDK::Advertisement()->ShowBanner(nullptr);
    app->RunFrames(2);
    ads->Ready = true;
    app->RunFrames(2);
    EXPECT_EQ(ads->Asked, (std::vector<std::string>{"HideBanner", "ShowBanner"}));
}

TEST_F(AdvertisementManagerTest, TheWrapperAsksForOneBannerAndHidesOnlyAShownOne) {
    ads->Ready = true;
    auto* wrapper = VorlandAdController::Instance();
    // No banner has been asked for yet, so this call must not reach the service; the list below
    // starts with ShowBanner.
    wrapper->HideBanner();
    wrapper->ShowBanner();
    wrapper->ShowBanner();
    app->RunFrames(2);
    wrapper->HideBanner();
    EXPECT_EQ(ads->Asked, (std::vector<std::string>{"ShowBanner", "HideBanner"}));
}

TEST_F(AdvertisementManagerTest, CountryPolicyAsksAboutMinorsOnlyUnderAPrivacyRegime) {
    auto privacy = std::make_shared<eng::publisher::PrivacyStandIn>();
    eng::publisher::VorlandInternal::Current().Privacy = privacy;
    struct Case {
        bool regime, minor, expected;
        std::size_t calls;
    };
    // Without a regime one call settles it and the answer is no, whatever the age. Under a regime
    // a second call asks about minors, and the answer is yes only when the player is not one.
    for (auto c : {Case{false, false, false, 1}, Case{false, true, false, 1}, Case{true, true, false, 2},
                   Case{true, false, true, 2}}) {
        eng::CallRecorder::Clear();
        privacy->HasPrivacyRegime = c.regime;
        privacy->Minor = c.minor;
        EXPECT_EQ(VorlandSDK::Privacy()->CountryHasPolicy(), c.expected) << c.regime << c.minor;
        EXPECT_EQ(eng::CallRecorder::CallsOf("publisher.Privacy").size(), c.calls);
    }
}

TEST_F(AdvertisementManagerTest, DataStoresTypedKeysInOrderAndOneRecordPerLevel) {
    Data data;
    data.AddValue("area", 3);
    data.AddValue("wheel-reward", std::string());
    data.AddValue("ability-income", std::string("type: None level: 0"));
    data.AddValue("flag", true);
    data.AddValue("big", 5LL);
    // Five values were added but four are stored, because the empty string is skipped. Keys get a
    // prefix by type: "i9" for int and bool, "u9" for long long, none for strings. A bool is
    // stored as an int, so true becomes 1.
    ASSERT_EQ(data.Dictionary.size(), 4u);
    EXPECT_EQ(data.Dictionary[0].first, "i9area");
    EXPECT_EQ(data.Dictionary[1].first, "ability-income");
    EXPECT_EQ(data.Dictionary[2].first, "i9flag");
    EXPECT_EQ(std::get<int>(data.Dictionary[2].second), 1);
    EXPECT_EQ(data.Dictionary[3].first, "u9big");
    // The key is recognised as a duplicate although it is stored as "i9area"; it throws and does
    // not overwrite the 3.
    EXPECT_THROW(data.AddValue("area", 4), std::invalid_argument);

    auto& levels = eng::publisher::VorlandInternal::Current().Analytics->AnalyticsLevels;
    // The check is relative to this count, so level records that already exist do not matter.
    const auto before = levels.size();
    auto& first = VorlandSDK::Analytics()->GetLevel(1);
    EXPECT_EQ(&VorlandSDK::Analytics()->GetLevel(1), &first);
    EXPECT_EQ(levels.size(), before + 1);

    VorlandSDK::Advertisement()->SetInterstitialDelay(45);
    EXPECT_EQ(eng::publisher::VorlandInternal::Current().ConfigurationConstants->GetInterstitialDelay(), 45);
}

}  // namespace

// Asked before the SDK registered its services, every manager answers as a failed call, with an error
// line, instead of reaching for a service that is not there.
TEST_F(AdvertisementManagerTest, WithoutRegisteredServicesEveryCallAnswersAsFailed) {
    // Drops the services the fixture registered. The fixture's own pointer keeps the scripted one
    // alive, so it can be registered again at the end.
    eng::publisher::VorlandInternal::Reset();
    eng::LogCapture log;
    std::vector<std::string> answers;
    VorlandSDK::Advertisement()->ShowRewardedVideo(
        "revive", [&](bool ok) { answers.push_back(ok ? "video" : "no video"); });
    VorlandSDK::Advertisement()->ShowInterstitial("pause",
                                                  [&](bool ok) { answers.push_back(ok ? "ad" : "no ad"); });
    EXPECT_FALSE(VorlandSDK::Advertisement()->IsRewardedVideoAvailable());
    EXPECT_FALSE(VorlandSDK::Advertisement()->IsInterstitialAvailable());
    VorlandSDK::Advertisement()->HideBanner();
    VorlandSDK::Advertisement()->ShowTestSuite();
    VorlandSDK::Advertisement()->SetInterstitialDelay(30);
    VorlandSDK::Privacy()->ShowPrivacyForm([&] { answers.push_back("privacy closed"); });
    EXPECT_FALSE(VorlandSDK::Privacy()->CountryHasPolicy());
    VorlandSDK::CrossPromo()->ShowInterstitial([&] { answers.push_back("promo closed"); });
    VorlandSDK::Analytics()->CustomEvent("level-start");
    // GetLevel returns a reference, so even without an analytics service it has to yield a record
    // on which ProgressionStart can be called.
    VorlandSDK::Analytics()->GetLevel(3).ProgressionStart();
    // No frame has run since the calls, so the callbacks have to be answered without waiting for
    // one, and in the order of the calls.
    EXPECT_EQ(answers, (std::vector<std::string>{"no video", "no ad", "privacy closed", "promo closed"}));
    EXPECT_TRUE(log.Contains(eng::LogType::Error,
                             "Publisher SDK: advertisement asked for before the SDK registered it"));
    EXPECT_TRUE(
        log.Contains(eng::LogType::Error, "Publisher SDK: analytics asked for before the SDK registered it"));
    // A banner asked for now waits for the service and goes up once it is registered and ready.
    VorlandSDK::Advertisement()->ShowBanner(nullptr);
    app->RunFrames(2);
    eng::publisher::VorlandInternal::Current().Advertisement = ads;
    ads->Ready = true;
    app->RunFrames(2);
    // ShowBanner alone also shows that the earlier HideBanner and ShowTestSuite were dropped, not
    // kept for the service registered later.
    EXPECT_EQ(ads->Asked, (std::vector<std::string>{"ShowBanner"}));
}
