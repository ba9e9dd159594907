/*
 * Turns level numbers and event names into publisher SDK calls, looking the analytics object up
 * each time so that reports begin once it exists. Nothing ties a start to its end here; callers
 * keep that order and choose the number.
 */
#include "services/ads/VorlandAnalytics.h"

#include "services/publisher/VorlandSDK.h"

using Vorland::SabelSDK::VorlandSDK;

// Before the publisher SDK's object exists (a scene opened without the start-up) reports go nowhere.

void VorlandAnalytics::StartLevel(int levelNumber) {
    if (auto* analytics = VorlandSDK::Analytics()) analytics->GetLevel(levelNumber).ProgressionStart();
}

void VorlandAnalytics::CompleteLevel(int levelNumber) {
    if (auto* analytics = VorlandSDK::Analytics()) analytics->GetLevel(levelNumber).ProgressionComplete();
}

void VorlandAnalytics::FailLevel(int levelNumber) {
    if (auto* analytics = VorlandSDK::Analytics()) analytics->GetLevel(levelNumber).ProgressionFailed();
}

void VorlandAnalytics::CustomEvent(const std::string& eventName) {
    if (auto* analytics = VorlandSDK::Analytics()) analytics->CustomEvent(eventName);
}
