#pragma once

#include <string>

namespace eng {

/// Stand-in of the outside game-analytics SDK: initialisation and design events, recorded.
class GameAnalyticsStandIn {
public:
    /// Starts the SDK (repeat calls are recorded and otherwise ignored).
    static void Initialize();
    /// Whether Initialize has run.
    static bool IsInitialized();
    /// Sends a design event with the identifier `eventId`; dropped (and recorded as such) before Initialize.
    static void NewDesignEvent(const std::string& eventId);
    /// Forgets the state (tests).
    static void Reset();
};

}  // namespace eng
