/*
 * Declares the component through which the game reports its moments and asks for ads, together
 * with the texts those reports use. Callers reach it through Instance, call Initialize to start
 * the SDKs, and then report a level as a start, its wave events and one success or failure. The
 * started flag and the stored level counter are what the progression calls share.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// These are taken by reference only, so a forward declaration is enough here; the .cpp needs the
// full types to call ToString.
class AbilityInPocketData;
class UniversalFortuneWheelReward;

// The game's single entry point for analytics and ads: one LaunchEvent_* per reported game moment, sent
// to the publisher analytics, the studio SDK and the analytics log channel.
class CustomAnalyticsProvider : public eng::Component {
public:
    // Area and level are in the context of each event that goes through Report; the keys after
    // them are added by single events.
    static constexpr const char* KEY_AREA = "area";
    static constexpr const char* KEY_LEVEL = "level";
    static constexpr const char* KEY_WAVE = "wave";
    static constexpr const char* KEY_WHEEL_REWARD = "wheel-reward";
    // Used bare for one ability and with a position appended, as in "ability-income0", for a
    // confirmed list.
    static constexpr const char* KEY_ABILITY_FROM_POPUP = "ability-income";
    // An event id goes unchanged to both the publisher and the studio SDK, so editing its text
    // renames the event in both.
    static constexpr const char* LEVEL_START_ID = "level-start";
    static constexpr const char* LEVEL_FAILED_ID = "level-failed";
    static constexpr const char* LEVEL_COMPLETED_ID = "level-completed";
    static constexpr const char* LEVEL_FORCE_LEAVE_ID = "level-force-leave";
    static constexpr const char* LEVEL_WAWE_START_ID = "level-wave-start";
    static constexpr const char* LEVEL_WAWE_COMPLETE_ID = "level-wave-complete";
    static constexpr const char* LEVEL_LAST_CHANCE_OPEN_ID = "level-last-chance-open";
    static constexpr const char* LEVEL_LAST_CHANCE_TIME_OUT_ID = "level-last-chance-time_out";
    static constexpr const char* LEVEL_LAST_CHANCE_REVIEWED_ID = "level-last-chance-reviewed";
    static constexpr const char* FORTUNE_WHEEL_OPEN_ID = "fortune-wheel-open";
    static constexpr const char* FORTUNE_WHEEL_RESPIN_ID = "fortune-wheel-respin";
    static constexpr const char* FORTUNE_WHEEL_CLAIM_REWARD_ID = "fortune-wheel-claim-reward";
    static constexpr const char* ABILITY_POPUP_OPEN_ID = "ability-popup-open";
    static constexpr const char* ABILITY_POPUP_FREE_CLAIM_ID = "ability-popup-free-claim";
    static constexpr const char* ABILITY_POPUP_FOR_VIDEO_CLAIM_ID = "ability-popup-for-video-claim";
    static constexpr const char* ABILITY_POPUP_FOR_CONFIRM_CLAIM_ID = "ability-popup-confirm-claim";
    static constexpr const char* VIDEO_PLACEMENT_ID__PLAYER_REVIEW = "review-player-placement";
    static constexpr const char* VIDEO_PLACEMENT_ID__FORTUNE_WHEEL_RESPIN = "fortune-wheel-respin-placement";
    static constexpr const char* VIDEO_PLACEMENT_ID__CLAIM_ABILITY_FOR_VIDEO = "ability-for-video-placement";
    static constexpr const char* KEY_LUNVIO_ANALYTICS_REWARD_VIDEO = "rewarded-video";
    static constexpr const char* KEY_LUNVIO_ANALYTICS_INTERSTITIAL = "interstitial";
    static constexpr const char* RATE_US_SHOW_ID = "rate-us-show";
    // AnalyticsHelper reads and writes the same key. A new text would leave the stored count
    // behind and start players again at 1.
    static constexpr const char* LEVEL_PREFERENCE_KEY = "AH_GA_Level";

    bool Initialized = false;
    // Report, a free function, raises it, so it must be reachable from outside. It lives in
    // memory, so after a restart a level needs a new start before its end counts.
    bool levelWasStarted = false;

    // The one component, created on first use on an object kept across scene loads.
    static CustomAnalyticsProvider* Instance();

    // Starts the game-analytics SDK, the social-network SDK and the play-time counter, then sets Initialized.
    void Initialize();

    bool IsRewardedAdAvailable();
    // Despite its name the callback belongs to the rewarded video; it hears false at once when
    // there is no ad controller.
    void ShowRewardedAd(const std::string& placementName, std::function<void(bool)> onInterstitialClosed);
    void LaunchEvent_RewardedVideo(const std::string& placementName);
    bool IsInterstitialAvailable();
    void ShowInterstitialAd(const std::string& placementName, std::function<void(bool)> onInterstitialClosed);
    void LaunchEvent_Interstitial(const std::string& placementName);
    void TriggerRateUsShownAnalytics();
    void TestCheckRemoteConfig();
    void LaunchEvent_GameStarted();

    void LaunchEvent_Level_Start(int areaIndex, int levelIndex);
    void LaunchEvent_Level_WaveStart(int areaIndex, int levelIndex, int waveIndex);
    void LaunchEvent_Level_WaveComplete(int areaIndex, int levelIndex, int waveIndex);
    void LaunchEvent_Level_Success(int areaIndex, int levelIndex);
    void LaunchEvent_Level_Fail(int areaIndex, int levelIndex, int waveIndex);
    void LaunchEvent_Level_ForceLeave(int areaIndex, int levelIndex);
    void LaunchEvent_Level_LastChance_Open(int areaIndex, int levelIndex);
    void LaunchEvent_Level_LastChance_TimeIsUp(int areaIndex, int levelIndex);
    void LaunchEvent_Level_LastChance_Reviewed(int areaIndex, int levelIndex);
    void LaunchEvent_FortuneWheel_Open(int areaIndex, int levelIndex);
    void LaunchEvent_FortuneWheel_RespinClick(int areaIndex, int levelIndex);
    void LaunchEvent_FortuneWheel_ClaimReward(int areaIndex, int levelIndex,
                                              const UniversalFortuneWheelReward& wheelReward);
    void LaunchEvent_AbilityPopUp_Open(int areaIndex, int levelIndex);
    void LaunchEvent_AbilityPopUp_FirstClaim(int areaIndex, int levelIndex,
                                             const AbilityInPocketData& iuncomeAbilityFromPopUp);
    void LaunchEvent_AbilityPopUp_TakeAdditionalForVideo(int areaIndex, int levelIndex,
                                                         const AbilityInPocketData& iuncomeAbilityFromPopUp);
    void LaunchEvent_AbilityPopUp_ConfirmCLaim(
        int areaIndex, int levelIndex, const std::vector<AbilityInPocketData>& iuncomeAbilitiesFromPopUp);

    int GetSumWaveIndex(int areaIndex, int levelIndex, int waveIndex);
    void RudimentAnalytics_StartLevel();
    // Both ends do nothing without a start before them; of the two, only a completion moves the
    // counter.
    void RudimentAnalytics_CompleteLevel();
    void RudimentAnalytics_FailLevel();
    // Reads the preference on each call, with 1 when nothing is stored, so there is no cached copy
    // to keep in step.
    int GetCurrentLevelIndex();
    void IncrementLevel();

private:
    static inline eng::Ref<CustomAnalyticsProvider> _instance;
};
