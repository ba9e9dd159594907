#include "engine/sdk/GameAnalyticsStandIn.h"

#include "engine/sdk/CallRecorder.h"

namespace eng {

namespace {
constexpr const char* SERVICE = "gameanalytics";
bool initialized = false;
}  // namespace

void GameAnalyticsStandIn::Initialize() {
    CallRecorder::Record(SERVICE, "Initialize");
    initialized = true;
}

bool GameAnalyticsStandIn::IsInitialized() {
    return initialized;
}

void GameAnalyticsStandIn::NewDesignEvent(const std::string& eventId) {
    CallRecorder::Record(SERVICE, initialized ? "NewDesignEvent" : "NewDesignEventDropped", {eventId});
}

void GameAnalyticsStandIn::Reset() {
    initialized = false;
}

}  // namespace eng
