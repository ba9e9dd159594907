/*
 * Plays the publisher's privacy, cross-promotion, advertisement and analytics services without a
 * real SDK, writing what it is asked to CallRecorder. RegisterStandIns fills the application's
 * registry and gives the advertisement service its settings from the build settings file. Simple
 * timed answers go through After, so callbacks arrive from the frame loop. A rewarded video takes
 * a longer path: ShowRewardedVideo stores a close action and starts a countdown, whose end lets
 * PressClose run that action and report the outcome. Interstitials and videos share one flag, so
 * only one shows at a time.
 */
#include "engine/sdk/publisher/PublisherStandIns.h"

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/async/TaskWaits.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/File.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/serial/json/ContentLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace eng::publisher {

namespace {

constexpr const char* PRIVACY = "publisher.Privacy";
constexpr const char* CROSS_PROMO = "publisher.CrossPromo";
constexpr const char* ADS = "publisher.Advertisement";

// Runs `action` after `seconds` of real time, on the frame loop.
Task<> After(float seconds, std::function<void()> action) {
    // Zero seconds still waits for a Yield, which keeps the callback out of the call that
    // requested it. The wait uses real time, so a paused or slowed game clock does not hold it
    // back.
    if (seconds > 0.0f) {
        co_await Delay(seconds, true);
    } else {
        co_await Yield();
    }
    if (action) action();
}

// Gives the words the build settings use for these values, so the recorded initialisation reads
// like the configuration.
const char* AvailabilityName(RewardedAvailability availability) {
    switch (availability) {
        case RewardedAvailability::Always:
            return "always";
        case RewardedAvailability::Never:
            return "never";
        case RewardedAvailability::AfterSeconds:
            return "after";
    }
    return "always";
}

// The on-screen stand-in of a video: a dark full-screen panel with a countdown and a close button.
struct VideoScreen {
    // These references stay empty in headless runs, where no screen is built, so each is tested
    // before use.
    Ref<GameObject> Root;
    Ref<Label> Countdown;
    Ref<GameObject> CloseButton;
};

VideoScreen BuildVideoScreen(const std::string& title, std::function<void()> onClose) {
    VideoScreen screen;
    Canvas* canvas = UiFactory::CreateCanvas("[AdPlaceholder]", 30000);
    GameObject* root = &canvas->GetGameObject();
    // Keeps the screen alive if the game changes scene during a video; otherwise its close button
    // would vanish while the service still counts as showing.
    SceneManager::DontDestroyOnLoad(root);
    UiFactory::CreateImage("Shade", &root->GetTransform(), "", glm::vec4(0.05f, 0.05f, 0.08f, 0.96f),
                           glm::vec2(4000.0f));
    UiFactory::CreateLabel("Title", &root->GetTransform(), title, 64.0f, glm::vec4(1.0f),
                           glm::vec2(1000.0f, 200.0f))
        ->GetGameObject()
        .GetComponent<RectTransform>()
        ->SetAnchoredPosition(glm::vec2(0.0f, 300.0f));
    Label* countdown = UiFactory::CreateLabel("Countdown", &root->GetTransform(), "", 96.0f,
                                              glm::vec4(1.0f, 0.85f, 0.3f, 1.0f));
    Image* close = UiFactory::CreateImage("Close", &root->GetTransform(), "",
                                          glm::vec4(0.8f, 0.2f, 0.2f, 1.0f), glm::vec2(360.0f, 140.0f));
    close->GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition(glm::vec2(0.0f, -400.0f));
    UiFactory::CreateLabel("Text", &close->GetTransform(), "Close", 56.0f);
    auto* button = close->GetGameObject().AddComponent<Button>();
    button->TargetGraphic = Ref<Graphic>(close);
    button->OnClick.AddListener(Delegate<>(*root, [onClose] { onClose(); }));
    // Hidden until the countdown ends, when the task in ShowRewardedVideo activates it.
    close->GetGameObject().SetActive(false);
    screen.Root = Ref<GameObject>(root);
    screen.Countdown = Ref<Label>(countdown);
    screen.CloseButton = Ref<GameObject>(&close->GetGameObject());
    return screen;
}

}  // namespace

AdStandInSettings AdStandInSettings::FromBuildSettings() {
    const auto path = Application::ContentPath() / "build_settings.json";
    // A missing file is a normal case and gives the default settings.
    if (!File::Exists(path)) return AdStandInSettings();
    return *ContentLoader::LoadSection<AdStandInSettings>(path, "ads");
}

void CoreLevel::ProgressionStart() {
    // The service pointer is used unchecked here and in the two methods below, so it must be
    // non-null and outlive the level.
    _service->LevelProgression(*this, "start");
}
void CoreLevel::ProgressionComplete() {
    _service->LevelProgression(*this, "complete");
}
void CoreLevel::ProgressionFailed() {
    _service->LevelProgression(*this, "fail");
}

void AnalyticsService::CustomEvent(const std::string& eventName) {
    CallRecorder::Record("publisher.Analytics", "CustomEvent", {eventName});
}

void AnalyticsService::CustomEvent(const std::string& eventName, const AnalyticsValues& values) {
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        // Each value keeps its own JSON type: the number 5 is recorded as 5, the text "5" as a
        // string. A repeated key overwrites the earlier value but keeps its first position.
        std::visit([&map, &key](const auto& v) { map[key] = v; }, value);
    }
    CallRecorder::Record("publisher.Analytics", "CustomEvent", {eventName, map});
}

void AnalyticsService::LevelProgression(const CoreLevel& level, const std::string& step) {
    CallRecorder::Record("publisher.Analytics", "LevelProgression", {level.LevelNumber, step});
}

VorlandInternal::Services& VorlandInternal::Current() {
    return Application::System<Services>();
}

void VorlandInternal::RegisterStandIns() {
    Services& s = Current();
    // Services a test registered beforehand stay.
    if (!s.Privacy) s.Privacy = std::make_shared<PrivacyStandIn>();
    if (!s.CrossPromo) s.CrossPromo = std::make_shared<CrossPromoStandIn>();
    // Creating the service also starts its initialisation clock, so the moment of registration
    // decides when ads become ready. The settings file is read only if no service is registered
    // yet.
    if (!s.Advertisement)
        s.Advertisement = std::make_shared<AdvertisementStandIn>(AdStandInSettings::FromBuildSettings());
    if (!s.Analytics) s.Analytics = std::make_shared<AnalyticsService>();
    if (!s.ConfigurationConstants) s.ConfigurationConstants = std::make_shared<VorlandCustomConstants>();
    CallRecorder::Record("publisher", "Initialize");
}

void VorlandInternal::Reset() {
    Current() = Services{};
}

void PrivacyStandIn::ShowPrivacyForm(std::function<void()> onDismissed) {
    CallRecorder::Record(PRIVACY, "ShowPrivacyForm", {static_cast<bool>(onDismissed)});
    // The duration is taken at the time of the call; changing FormSeconds while a form is open
    // affects only later forms.
    After(FormSeconds, [onDismissed] {
        CallRecorder::Record(PRIVACY, "PrivacyFormDismissed");
        if (onDismissed) onDismissed();
    }).Forget();
}

bool PrivacyStandIn::CountryHasPrivacy() {
    CallRecorder::Record(PRIVACY, "CountryHasPrivacy", {HasPrivacyRegime});
    return HasPrivacyRegime;
}

bool PrivacyStandIn::IsMinor() {
    CallRecorder::Record(PRIVACY, "IsMinor", {Minor});
    return Minor;
}

void CrossPromoStandIn::ShowInterstitial(std::function<void()> onClosed) {
    CallRecorder::Record(CROSS_PROMO, "ShowInterstitial", {static_cast<bool>(onClosed)});
    After(ShowSeconds, [onClosed] {
        CallRecorder::Record(CROSS_PROMO, "InterstitialClosed");
        if (onClosed) onClosed();
    }).Forget();
}

AdvertisementStandIn::AdvertisementStandIn(AdStandInSettings settings)
    : Settings(settings), _createdAt(Time::RealtimeSinceStartup()) {
    CallRecorder::Record(
        ADS, "Initialize",
        {AvailabilityName(Settings.Rewarded), Settings.RewardedAfterSeconds, Settings.RewardedOutcome});
}

bool AdvertisementStandIn::IsInitialized() {
    // Computed afresh on each call, so changing Settings.InitSeconds takes effect at once. Created
    // at 10 s with InitSeconds 2, the service is ready from 12 s on.
    return Time::RealtimeSinceStartup() - _createdAt >= Settings.InitSeconds;
}

void AdvertisementStandIn::ShowBanner(std::function<void()> onDone) {
    CallRecorder::Record(ADS, "ShowBanner");
    // The flag changes immediately, while the callback follows on the frame loop.
    _bannerShown = true;
    After(0.0f, onDone).Forget();
}

void AdvertisementStandIn::HideBanner(std::function<void()> onDone) {
    CallRecorder::Record(ADS, "HideBanner");
    _bannerShown = false;
    if (onDone) After(0.0f, onDone).Forget();
}

bool AdvertisementStandIn::IsInterstitialAvailable() {
    return Settings.InterstitialAvailable && !_showing;
}

void AdvertisementStandIn::ShowInterstitial(const std::string& placement, std::function<void(bool)> onDone) {
    CallRecorder::Record(ADS, "ShowInterstitial", {placement});
    // A refused show still answers, with false and also through After, so the caller is not left
    // waiting.
    if (_showing || !Settings.InterstitialAvailable) {
        After(0.0f, [onDone] {
            if (onDone) onDone(false);
        }).Forget();
        return;
    }
    _showing = true;
    After(1.0f, [this, onDone] {
        // Cleared before the callback runs, so the callback may request the next show straight
        // away.
        _showing = false;
        CallRecorder::Record(ADS, "InterstitialClosed", {true});
        if (onDone) onDone(true);
    }).Forget();
}

bool AdvertisementStandIn::IsRewardedVideoAvailable() {
    if (_showing || !IsInitialized()) return false;
    switch (Settings.Rewarded) {
        case RewardedAvailability::Always:
            return true;
        case RewardedAvailability::Never:
            return false;
        case RewardedAvailability::AfterSeconds:
            // The wait counts from the end of initialisation, not from creation. Created at 10 s
            // with InitSeconds 2 and RewardedAfterSeconds 5, a video is available from 17 s.
            return Time::RealtimeSinceStartup() - _createdAt - Settings.InitSeconds >=
                   Settings.RewardedAfterSeconds;
    }
    return false;
}

void AdvertisementStandIn::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onDone) {
    CallRecorder::Record(ADS, "ShowRewardedVideo", {placement});
    if (!IsRewardedVideoAvailable()) {
        // A real mediation answers a show without a ready video with a failure.
        After(0.0f, [onDone] {
            CallRecorder::Record(ADS, "RewardedVideoClosed", {false});
            if (onDone) onDone(false);
        }).Forget();
        return;
    }
    _showing = true;
    _closeReady = false;
    // Fixed at the start of the show, so changing the setting during a video does not alter its
    // result.
    const bool outcome = Settings.RewardedOutcome;
    // Shared by the close action and the countdown task, which both may outlive this call: a
    // second run of the action returns early, and the countdown stops once the flag is set.
    auto finished = std::make_shared<bool>(false);
    VideoScreen screen;
    if (!Application::IsHeadless()) {
        screen = BuildVideoScreen("Rewarded video: " + placement, [this] { PressClose(); });
    }
    // Must be stored before the countdown starts, because a headless countdown ends in PressClose,
    // which does nothing without it.
    _close = [this, onDone, outcome, finished, screen]() mutable {
        if (*finished) return;
        *finished = true;
        // The state is reset before the callback runs, so onDone can already start another video.
        _showing = false;
        _closeReady = false;
        if (screen.Root) Destroy(screen.Root.Get());
        CallRecorder::Record(ADS, "RewardedVideoClosed", {outcome});
        if (onDone) onDone(outcome);
    };
    // The values are passed as parameters, not captured, because a coroutine copies its parameters
    // into its own frame. Captures would live in this temporary lambda, which is gone after the
    // statement while the task is still waiting.
    [](AdvertisementStandIn* self, VideoScreen screen, float seconds,
       std::shared_ptr<bool> finished) -> Task<> {
        float left = seconds;
        while (left > 0.0f && !*finished) {
            // Rounds up to whole seconds: 3.0 shows 3, 2.4 also shows 3, and 0.5 shows 1, so 0
            // does not appear while a noticeable part of a second remains.
            if (screen.Countdown) screen.Countdown->SetText(std::to_string(static_cast<int>(left + 0.999f)));
            co_await Yield();
            left -= Time::UnscaledDeltaTime();
        }
        if (*finished) co_return;
        // Has to be set before the PressClose call below, which returns at once without it.
        self->_closeReady = true;
        if (screen.Countdown) screen.Countdown->SetText("0");
        if (screen.CloseButton) {
            screen.CloseButton->SetActive(true);
        } else {
            self->PressClose();  // nobody can press a button that is not drawn
        }
    }(this, screen, Settings.VideoSeconds, finished)
                                              .Forget();
}

void AdvertisementStandIn::PressClose() {
    // Calls during the countdown, during an interstitial or with nothing on screen are ignored.
    if (!_showing || !_closeReady || !_close) return;
    // The action is moved out before it runs because its callback may call ShowRewardedVideo,
    // which assigns _close; that would destroy the function while it is executing. The explicit
    // null is needed since a moved-from std::function has an unspecified value.
    auto close = std::move(_close);
    _close = nullptr;
    close();
}

void AdvertisementStandIn::ShowTestSuite() {
    // Only recorded; no screen opens.
    CallRecorder::Record(ADS, "ShowTestSuite");
}

}  // namespace eng::publisher
