#pragma once

#include <functional>
#include <string>

#include "engine/sdk/publisher/PublisherServices.h"
#include "engine/serial/fields/EnumNames.h"

namespace eng::publisher {

/// When the stand-in's rewarded video is available.
enum class RewardedAvailability { Always, Never, AfterSeconds };

}  // namespace eng::publisher

// The build settings name them "always", "never" and "after".
template <>
struct eng::EnumNames<eng::publisher::RewardedAvailability> {
    static constexpr eng::EnumName<eng::publisher::RewardedAvailability> VALUES[] = {
        {"always", eng::publisher::RewardedAvailability::Always},
        {"never", eng::publisher::RewardedAvailability::Never},
        {"after", eng::publisher::RewardedAvailability::AfterSeconds},
    };
};

namespace eng::publisher {

/// Settings of the advertisement stand-in, so tests and a person can script what the ads do.
struct AdStandInSettings {
    /// Real seconds from start-up until the mediation reports initialised.
    float InitSeconds = 0.0f;
    /// When a rewarded video is available ("rewardedAvailability": always, never or after).
    RewardedAvailability Rewarded = RewardedAvailability::Always;
    /// Seconds of real time after initialisation from which a video is available (AfterSeconds).
    float RewardedAfterSeconds = 0.0f;
    /// The success flag a watched video reports.
    bool RewardedOutcome = true;
    /// Length of the placeholder video in real seconds.
    float VideoSeconds = 3.0f;
    /// Whether an interstitial can be shown once ads are ready.
    bool InterstitialAvailable = true;

    /// Reads the "ads" object of the build settings file (content/build_settings.json) over the defaults;
    /// a bad value is logged with its path and keeps its default.
    static AdStandInSettings FromBuildSettings();

    template <typename F>
    static void DescribeFields(F& field) {
        field("initSeconds", &AdStandInSettings::InitSeconds);
        field("rewardedAvailability", &AdStandInSettings::Rewarded);
        field("rewardedAfterSeconds", &AdStandInSettings::RewardedAfterSeconds);
        field("rewardedOutcome", &AdStandInSettings::RewardedOutcome);
        field("videoSeconds", &AdStandInSettings::VideoSeconds);
        field("interstitialAvailable", &AdStandInSettings::InterstitialAvailable);
    }
};

/// Consent form stand-in: records calls; the form closes after `FormSeconds` of real time.
class PrivacyStandIn : public IPrivacyManager {
public:
    /// The answer of CountryHasPrivacy.
    bool HasPrivacyRegime = true;
    /// The answer of IsMinor.
    bool Minor = false;
    /// Real seconds the form stays open.
    float FormSeconds = 1.0f;
    void ShowPrivacyForm(std::function<void()> onDismissed) override;
    bool CountryHasPrivacy() override;
    bool IsMinor() override;
};

/// Cross-promotion stand-in: records calls; an interstitial closes after `ShowSeconds` of real time.
class CrossPromoStandIn : public ICrossPromoManager {
public:
    /// Real seconds an interstitial stays open.
    float ShowSeconds = 1.0f;
    void ShowInterstitial(std::function<void()> onClosed) override;
};

/// Advertisement stand-in. A rewarded video is a full-screen placeholder with a countdown; when the
/// countdown ends its close button appears (headless runs close it at once) and closing reports the
/// configured outcome. Every call is recorded.
class AdvertisementStandIn : public IAdvertisementBase {
public:
    /// A service whose initialisation starts now (real time) and takes `settings.InitSeconds`.
    explicit AdvertisementStandIn(AdStandInSettings settings = {});
    /// What the service does; may be changed while it runs.
    AdStandInSettings Settings;

    bool IsInitialized() override;
    void ShowBanner(std::function<void()> onDone) override;
    void HideBanner(std::function<void()> onDone = {}) override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(const std::string& placement, std::function<void(bool)> onDone) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onDone) override;
    void ShowTestSuite() override;

    /// Whether a video or interstitial is on screen.
    bool IsShowing() const { return _showing; }
    /// Whether the banner is up.
    bool BannerShown() const { return _bannerShown; }
    /// Closes the video on screen as its close button does (only once its countdown has ended).
    void PressClose();

private:
    double _createdAt;
    bool _showing = false;
    bool _bannerShown = false;
    bool _closeReady = false;
    std::function<void()> _close;
};

}  // namespace eng::publisher
