/*
 * Reports level starts, completions and failures to the publisher under a running counter kept in
 * the preferences. StartLevel raises a flag that CompleteLevel and FailLevel require and then
 * lower, so an end without a start is ignored. The counter shares its key with
 * CustomAnalyticsProvider, while the flag is separate.
 */
#include "services/analytics/AnalyticsHelper.h"

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/GameAnalyticsStandIn.h"
#include "services/ads/VorlandAnalytics.h"
#include "services/analytics/CustomAnalyticsProvider.h"
#include "services/outside/PlaytimeAnalytics.h"
#include "services/outside/SocialSdkHelper.h"

void AnalyticsHelper::Init() {
    eng::GameAnalyticsStandIn::Initialize();
    Nordvik::Analytics::SocialSdkHelper::Initialize();
    Nordvik::Analytics::PlaytimeAnalytics::Initialize();
    LogMessage("Analytics - Init");
}

void AnalyticsHelper::StartLevel() {
    levelWasStarted = true;
    VorlandAnalytics::StartLevel(GetCurrentLevelIndex());
    LogMessage("Analytics - StartLevel:" + std::to_string(GetCurrentLevelIndex()));
}

void AnalyticsHelper::CompleteLevel() {
    if (!levelWasStarted) return;
    VorlandAnalytics::CompleteLevel(GetCurrentLevelIndex());
    LogMessage("Analytics - CompleteLevel:" + std::to_string(GetCurrentLevelIndex()));
    // The counter moves after the report and the log line, so both name the finished level: a
    // stored 4 is reported as 4, then becomes 5.
    IncrementLevel();
    levelWasStarted = false;
}

void AnalyticsHelper::FailLevel() {
    if (!levelWasStarted) return;
    VorlandAnalytics::FailLevel(GetCurrentLevelIndex());
    LogMessage("Analytics - FailLevel:" + std::to_string(GetCurrentLevelIndex()));
    // The counter stays, so a retry reports the same number.
    levelWasStarted = false;
}

int AnalyticsHelper::GetCurrentLevelIndex() {
    return eng::Preferences::GetInt(CustomAnalyticsProvider::LEVEL_PREFERENCE_KEY, 1);
}

void AnalyticsHelper::IncrementLevel() {
    eng::Preferences::SetInt(CustomAnalyticsProvider::LEVEL_PREFERENCE_KEY, GetCurrentLevelIndex() + 1);
    eng::Preferences::Save();
}

std::string AnalyticsHelper::GetCurrentLevelName() {
    return "Level_" + std::to_string(GetCurrentLevelIndex());
}

void AnalyticsHelper::LogMessage(const std::string& message) {
    eng::Log::Info(message);
}
