/*
 * Sends each game moment to several receivers and fronts the ad wrapper. Most LaunchEvent methods
 * pick an id, extra entries and two enum values, then hand over to Report, which builds one
 * context and passes it to the publisher SDK and the studio SDK before logging a tag. Two
 * numberings run side by side: studio level events get a number computed from area, level and
 * wave, while the publisher progression uses a counter stored in the preferences. levelWasStarted
 * links the progression calls: a start must come before a completion or failure is counted.
 */
#include "services/analytics/CustomAnalyticsProvider.h"

#include <utility>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/GameAnalyticsStandIn.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/AbilityInPocketData.h"
#include "services/ads/VorlandAdController.h"
#include "services/ads/VorlandAnalytics.h"
#include "services/analytics/DataCollectionWrapper.h"
#include "services/analytics/UniversalFortuneWheelReward.h"
#include "services/lunvio/Lunvio.h"
#include "services/lunvio/LunvioManager.h"
#include "services/outside/PlaytimeAnalytics.h"
#include "services/outside/SocialSdkHelper.h"
#include "services/publisher/VorlandSDK.h"

using Vorland::SabelSDK::VorlandSDK;
using Vorland::SabelSDK::Analytics::Data;

namespace {

using Entries = std::vector<std::pair<std::string, DataCollectionWrapper::Value>>;

// Chooses which numbered studio call, if any, accompanies the event; the number comes from
// GetSumWaveIndex.
enum class NumberedEvent { None, LevelStart, LevelComplete, LevelFail };
// Chooses the step of the publisher progression, which runs on the stored counter and ignores the
// area and level of the event.
enum class Progression { None, Start, Complete, Fail };

}  // namespace

// One reported moment: the context, the publisher record, both events, the numbered studio event, the
// publisher progression and the log tag, in that order.
static void Report(CustomAnalyticsProvider& provider, const char* id, int areaIndex, int levelIndex,
                   const Entries& extra, NumberedEvent numbered, int waveIndex, Progression progression,
                   const char* tag) {
    DataCollectionWrapper wrapper;
    wrapper.Add(CustomAnalyticsProvider::KEY_AREA, areaIndex);
    wrapper.Add(CustomAnalyticsProvider::KEY_LEVEL, levelIndex);
    for (const auto& [key, value] : extra) {
        // An entry may hold a number or a string; the visit unwraps it, so that Add receives the
        // held value in its own type.
        std::visit([&wrapper, &key](const auto& v) { wrapper.Add(key, v); }, value);
    }

    Data data;
    for (const auto& [key, value] : wrapper.DataDictionary) {
        // A value that is not a long long must be a string, or std::get throws, so a new type in
        // the wrapper needs a branch here. The narrowing to int loses nothing for the wave
        // entries, which were widened from int.
        if (const auto* number = std::get_if<long long>(&value)) {
            data.AddValue(key, static_cast<int>(*number));
        } else {
            data.AddValue(key, std::get<std::string>(value));
        }
    }

    // Without the publisher SDK this call is skipped, yet the studio events below still go out.
    if (auto* analytics = VorlandSDK::Analytics()) analytics->CustomEvent(id, data);
    Lunvio::SendEvent(id, wrapper.ToString());

    // Computed for each moment but used only by the three numbered cases, so the 0 passed as wave
    // by the other events has no effect.
    const int n = provider.GetSumWaveIndex(areaIndex, levelIndex, waveIndex);
    switch (numbered) {
        case NumberedEvent::LevelStart:
            Lunvio::LevelStart(n, wrapper.ToString());
            break;
        case NumberedEvent::LevelComplete:
            Lunvio::LevelComplete(n, wrapper.ToString());
            break;
        case NumberedEvent::LevelFail:
            Lunvio::LevelFail(n, wrapper.ToString());
            break;
        case NumberedEvent::None:
            break;
    }

    switch (progression) {
        case Progression::Start:
            provider.levelWasStarted = true;
            VorlandAnalytics::StartLevel(provider.GetCurrentLevelIndex());
            break;
        case Progression::Complete:
            // Goes through the checked method: with no start before it, the events above have been
            // sent but the progression and its counter stay as they were.
            provider.RudimentAnalytics_CompleteLevel();
            break;
        case Progression::Fail:
            provider.RudimentAnalytics_FailLevel();
            break;
        case Progression::None:
            break;
    }

    CustomLogger::LogAnalytics(tag);
}

CustomAnalyticsProvider* CustomAnalyticsProvider::Instance() {
    // The reference also tests false once its component is gone, so a new one is then built, with
    // Initialized and levelWasStarted false again. Calling Initialize is left to the caller.
    if (!_instance) {
        eng::GameObject* object = eng::GameObject::Create();
        _instance = eng::Ref<CustomAnalyticsProvider>(object->AddComponent<CustomAnalyticsProvider>());
        eng::SceneManager::DontDestroyOnLoad(object);
    }
    return _instance.Get();
}

void CustomAnalyticsProvider::Initialize() {
    eng::GameAnalyticsStandIn::Initialize();
    Nordvik::Analytics::SocialSdkHelper::Initialize();
    Nordvik::Analytics::PlaytimeAnalytics::Initialize();
    Initialized = true;
}

// Without the ad wrapper in a loaded scene (its lookup has logged the error) there is nothing to ask or
// show: no video is available and a show request goes nowhere.
bool CustomAnalyticsProvider::IsRewardedAdAvailable() {
    VorlandAdController* ads = VorlandAdController::Instance();
    return ads != nullptr && ads->IsRewardedAdAvailable();
}

void CustomAnalyticsProvider::ShowRewardedAd(const std::string& placementName,
                                             std::function<void(bool)> onInterstitialClosed) {
    VorlandAdController* ads = VorlandAdController::Instance();
    if (ads == nullptr) {
        // Whoever waits for the video (a revive countdown, a claim button) must hear that none came.
        CustomLogger::LogError("Rewarded video \"" + placementName +
                               "\" asked for with no ad controller: not rewarded");
        if (onInterstitialClosed) onInterstitialClosed(false);
        return;
    }
    ads->ShowRewardedAd(placementName, std::move(onInterstitialClosed));
    // Sent when the video has been asked for, not when it ends; the outcome reaches the callback
    // alone.
    LaunchEvent_RewardedVideo(placementName);
}

void CustomAnalyticsProvider::LaunchEvent_RewardedVideo(const std::string& placementName) {
    Lunvio::SendAdEvent(KEY_LUNVIO_ANALYTICS_REWARD_VIDEO, placementName, "", true);
    CustomLogger::LogAnalytics("RewardedVideo-executed");
}

bool CustomAnalyticsProvider::IsInterstitialAvailable() {
    VorlandAdController* ads = VorlandAdController::Instance();
    return ads != nullptr && ads->IsInterstitialAdAvailable();
}

void CustomAnalyticsProvider::ShowInterstitialAd(const std::string& placementName,
                                                 std::function<void(bool)> onInterstitialClosed) {
    VorlandAdController* ads = VorlandAdController::Instance();
    if (ads == nullptr) return;
    ads->ShowInterstitialAd(placementName, std::move(onInterstitialClosed));
    LaunchEvent_Interstitial(placementName);
}

void CustomAnalyticsProvider::LaunchEvent_Interstitial(const std::string& placementName) {
    Lunvio::SendAdEvent(KEY_LUNVIO_ANALYTICS_INTERSTITIAL, placementName, "", true);
    CustomLogger::LogAnalytics("Interstitial-executed");
}

void CustomAnalyticsProvider::TriggerRateUsShownAnalytics() {
    if (auto* analytics = VorlandSDK::Analytics()) analytics->CustomEvent(RATE_US_SHOW_ID);
    Lunvio::SendEvent(RATE_US_SHOW_ID, "");
    CustomLogger::LogAnalytics("rate-us-show");
}

void CustomAnalyticsProvider::TestCheckRemoteConfig() {
    CustomLogger::LogAnalytics("GAME-VERSION-KEY: " +
                               LunvioSpace::LunvioManager::Sdk().remoteConfig.GameVersionKey);
}

void CustomAnalyticsProvider::LaunchEvent_GameStarted() {
    Lunvio::LogGameLoadTime();
    CustomLogger::LogAnalytics("Lunvio-GameStarted");
}

void CustomAnalyticsProvider::LaunchEvent_Level_Start(int areaIndex, int levelIndex) {
    // Opens the progression, which LaunchEvent_Level_Success or LaunchEvent_Level_Fail later
    // closes. The publisher progression gets the stored counter, so area 1, level 2 is reported
    // there as level 8 if the counter stands at 8.
    Report(*this, LEVEL_START_ID, areaIndex, levelIndex, {}, NumberedEvent::None, 0, Progression::Start,
           "Level-Start");
}

void CustomAnalyticsProvider::LaunchEvent_Level_WaveStart(int areaIndex, int levelIndex, int waveIndex) {
    // The wave goes both into the context, as an entry, and into the studio number: area 1, level
    // 2, wave 3 gives 15 + 10 + 3 = 28.
    Report(*this, LEVEL_WAWE_START_ID, areaIndex, levelIndex, {{KEY_WAVE, static_cast<long long>(waveIndex)}},
           NumberedEvent::LevelStart, waveIndex, Progression::None, "Level-WaveStart");
}

void CustomAnalyticsProvider::LaunchEvent_Level_WaveComplete(int areaIndex, int levelIndex, int waveIndex) {
    // Needs the same three indices as the wave's start, so that both studio events carry the same
    // number.
    Report(*this, LEVEL_WAWE_COMPLETE_ID, areaIndex, levelIndex,
           {{KEY_WAVE, static_cast<long long>(waveIndex)}}, NumberedEvent::LevelComplete, waveIndex,
           Progression::None, "Level-WaveComplete");
}

void CustomAnalyticsProvider::LaunchEvent_Level_Success(int areaIndex, int levelIndex) {
    // The numbered studio completion is sent per wave, so a success adds just the plain event
    // there and moves the publisher counter on by one, provided the level was started.
    Report(*this, LEVEL_COMPLETED_ID, areaIndex, levelIndex, {}, NumberedEvent::None, 0,
           Progression::Complete, "Level-Success");
}

void CustomAnalyticsProvider::LaunchEvent_Level_Fail(int areaIndex, int levelIndex, int waveIndex) {
    // The wave shapes the studio number alone and is not among the context entries. The publisher
    // counter stays, so a retry reports the same level.
    Report(*this, LEVEL_FAILED_ID, areaIndex, levelIndex, {}, NumberedEvent::LevelFail, waveIndex,
           Progression::Fail, "Level-Fail");
}

void CustomAnalyticsProvider::LaunchEvent_Level_ForceLeave(int areaIndex, int levelIndex) {
    // Leaves the progression open: levelWasStarted and the counter keep their values, and a level
    // start that follows reports the same number again.
    Report(*this, LEVEL_FORCE_LEAVE_ID, areaIndex, levelIndex, {}, NumberedEvent::None, 0, Progression::None,
           "Level-ForceLeave");
}

void CustomAnalyticsProvider::LaunchEvent_Level_LastChance_Open(int areaIndex, int levelIndex) {
    // Reported as a plain event, since the last chance does not decide the level; the progression
    // waits for a later success or failure.
    Report(*this, LEVEL_LAST_CHANCE_OPEN_ID, areaIndex, levelIndex, {}, NumberedEvent::None, 0,
           Progression::None, "Level-LastChance-Open");
}

void CustomAnalyticsProvider::LaunchEvent_Level_LastChance_TimeIsUp(int areaIndex, int levelIndex) {
    Report(*this, LEVEL_LAST_CHANCE_TIME_OUT_ID, areaIndex, levelIndex, {}, NumberedEvent::None, 0,
           Progression::None, "Level-LastChance-TimeIsUp");
}

void CustomAnalyticsProvider::LaunchEvent_Level_LastChance_Reviewed(int areaIndex, int levelIndex) {
    Report(*this, LEVEL_LAST_CHANCE_REVIEWED_ID, areaIndex, levelIndex, {}, NumberedEvent::None, 0,
           Progression::None, "Level-LastChance-Reviewed");
}

void CustomAnalyticsProvider::LaunchEvent_FortuneWheel_Open(int areaIndex, int levelIndex) {
    Report(*this, FORTUNE_WHEEL_OPEN_ID, areaIndex, levelIndex, {}, NumberedEvent::None, 0, Progression::None,
           "FortuneWheel-Open");
}

void CustomAnalyticsProvider::LaunchEvent_FortuneWheel_RespinClick(int areaIndex, int levelIndex) {
    Report(*this, FORTUNE_WHEEL_RESPIN_ID, areaIndex, levelIndex, {}, NumberedEvent::None, 0,
           Progression::None, "FortuneWheel-Respin");
}

void CustomAnalyticsProvider::LaunchEvent_FortuneWheel_ClaimReward(
    int areaIndex, int levelIndex, const UniversalFortuneWheelReward& wheelReward) {
    Report(*this, FORTUNE_WHEEL_CLAIM_REWARD_ID, areaIndex, levelIndex,
           {{KEY_WHEEL_REWARD, wheelReward.ToString()}}, NumberedEvent::None, 0, Progression::None,
           "FortuneWheel-ClaimReward");
}

void CustomAnalyticsProvider::LaunchEvent_AbilityPopUp_Open(int areaIndex, int levelIndex) {
    Report(*this, ABILITY_POPUP_OPEN_ID, areaIndex, levelIndex, {}, NumberedEvent::None, 0, Progression::None,
           "AbilityPopUp-Open");
}

void CustomAnalyticsProvider::LaunchEvent_AbilityPopUp_FirstClaim(
    int areaIndex, int levelIndex, const AbilityInPocketData& iuncomeAbilityFromPopUp) {
    Report(*this, ABILITY_POPUP_FREE_CLAIM_ID, areaIndex, levelIndex,
           {{KEY_ABILITY_FROM_POPUP, iuncomeAbilityFromPopUp.ToString()}}, NumberedEvent::None, 0,
           Progression::None, "AbilityPopUp-FreeSelected");
}

void CustomAnalyticsProvider::LaunchEvent_AbilityPopUp_TakeAdditionalForVideo(
    int areaIndex, int levelIndex, const AbilityInPocketData& iuncomeAbilityFromPopUp) {
    Report(*this, ABILITY_POPUP_FOR_VIDEO_CLAIM_ID, areaIndex, levelIndex,
           {{KEY_ABILITY_FROM_POPUP, iuncomeAbilityFromPopUp.ToString()}}, NumberedEvent::None, 0,
           Progression::None, "AbilityPopUp-VideoSelected");
}

void CustomAnalyticsProvider::LaunchEvent_AbilityPopUp_ConfirmCLaim(
    int areaIndex, int levelIndex, const std::vector<AbilityInPocketData>& iuncomeAbilitiesFromPopUp) {
    Entries extra;
    for (std::size_t i = 0; i < iuncomeAbilitiesFromPopUp.size(); ++i) {
        // Numbered keys keep the abilities apart: two of them are sent as "ability-income0" and
        // "ability-income1". An empty list sends just area and level.
        extra.emplace_back(std::string(KEY_ABILITY_FROM_POPUP) + std::to_string(i),
                           iuncomeAbilitiesFromPopUp[i].ToString());
    }
    Report(*this, ABILITY_POPUP_FOR_CONFIRM_CLAIM_ID, areaIndex, levelIndex, extra, NumberedEvent::None, 0,
           Progression::None, "AbilityPopUp-ClaimSelected");
}

// The sum is unsigned because signed overflow is undefined in C++. Numbers stay distinct while
// level covers three values and wave five: area 1, level 0, wave 0 and area 0, level 3, wave 0
// both give 15.
int CustomAnalyticsProvider::GetSumWaveIndex(int areaIndex, int levelIndex, int waveIndex) {
    // Wrapping 32-bit arithmetic, as the backend's numbering expects.
    const auto sum = static_cast<unsigned>(areaIndex) * 15u + static_cast<unsigned>(levelIndex) * 5u +
                     static_cast<unsigned>(waveIndex);
    return static_cast<int>(sum);
}

void CustomAnalyticsProvider::RudimentAnalytics_StartLevel() {
    levelWasStarted = true;
    VorlandAnalytics::StartLevel(GetCurrentLevelIndex());
}

void CustomAnalyticsProvider::RudimentAnalytics_CompleteLevel() {
    if (!levelWasStarted) return;
    // The report must precede the increment: a stored 7 is reported as 7 and then becomes 8.
    // Clearing the flag afterwards makes a repeated completion do nothing.
    VorlandAnalytics::CompleteLevel(GetCurrentLevelIndex());
    IncrementLevel();
    levelWasStarted = false;
}

void CustomAnalyticsProvider::RudimentAnalytics_FailLevel() {
    if (!levelWasStarted) return;
    VorlandAnalytics::FailLevel(GetCurrentLevelIndex());
    // A failure ends the attempt too, so a completion after it is ignored until the next start.
    levelWasStarted = false;
}

int CustomAnalyticsProvider::GetCurrentLevelIndex() {
    return eng::Preferences::GetInt(LEVEL_PREFERENCE_KEY, 1);
}

void CustomAnalyticsProvider::IncrementLevel() {
    eng::Preferences::SetInt(LEVEL_PREFERENCE_KEY, GetCurrentLevelIndex() + 1);
    // Saved at once, so the new count does not wait for some later save.
    eng::Preferences::Save();
}
