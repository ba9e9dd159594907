/*
 * Records analytics calls, using one per-application flag to tell events sent after initialisation
 * from those sent too early.
 */
#include "engine/sdk/GameAnalyticsStandIn.h"

#include "engine/core/Application.h"
#include "engine/sdk/CallRecorder.h"

namespace eng {

namespace {
constexpr const char* SERVICE = "gameanalytics";
// The stand-in's state: the current application's (a new run starts fresh).
struct AnalyticsState {
    bool Initialized = false;
};

AnalyticsState& St() {
    return Application::System<AnalyticsState>();
}
}  // namespace

void GameAnalyticsStandIn::Initialize() {
    CallRecorder::Record(SERVICE, "Initialize");
    St().Initialized = true;
}

bool GameAnalyticsStandIn::IsInitialized() {
    return St().Initialized;
}

void GameAnalyticsStandIn::NewDesignEvent(const std::string& eventId) {
    // An early event is still recorded, but under the dropped name, so the two cases can be told
    // apart.
    CallRecorder::Record(SERVICE, St().Initialized ? "NewDesignEvent" : "NewDesignEventDropped", {eventId});
}

// Clears only the flag; calls already recorded stay.
void GameAnalyticsStandIn::Reset() {
    St().Initialized = false;
}

}  // namespace eng
