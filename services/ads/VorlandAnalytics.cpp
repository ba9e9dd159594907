#include "services/ads/VorlandAnalytics.h"

#include "services/publisher/VorlandSDK.h"

using Vorland::SabelSDK::VorlandSDK;

void VorlandAnalytics::StartLevel(int levelNumber) {
    VorlandSDK::Analytics()->GetLevel(levelNumber).ProgressionStart();
}

void VorlandAnalytics::CompleteLevel(int levelNumber) {
    VorlandSDK::Analytics()->GetLevel(levelNumber).ProgressionComplete();
}

void VorlandAnalytics::FailLevel(int levelNumber) {
    VorlandSDK::Analytics()->GetLevel(levelNumber).ProgressionFailed();
}

void VorlandAnalytics::CustomEvent(const std::string& eventName) {
    VorlandSDK::Analytics()->CustomEvent(eventName);
}
