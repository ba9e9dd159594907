#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "services/lunvio/LunvioSavedSettings.h"

namespace LunvioSpace {

/// Measures how long the studio server cannot be reached and reports it once it answers again.
class LunvioOfflineManager {
public:
    static float WaitForSecounds;
    static std::shared_ptr<LunvioSavedSettings> SavedSettings;
    static std::string SavePath;
    static std::optional<eng::CancellationTokenSource> _offlineTokenSource;
    static float _startTime;

    /// A new cancellation source, then the tracking loop.
    static void StartTracking();
    /// The tracking loop: one check, then 1 s, until cancelled.
    static eng::Task<> OfflineTimePingAsync(eng::CancellationTokenSource tokenSource);
    /// One check against the server time.
    static eng::Task<> OfflineTimeTracker();
    /// Stops the loop when tracking is enabled and was started.
    static void CancelOfflineTask();
    /// The "offline_time" event.
    static void SendEvent(const std::string& context);
    /// Seconds rounded to a whole number (halves to even), in decimal.
    static std::string AdjustTimeForAnalytics(float context);
    /// Writes the shared record to SavePath.
    static void SaveOfflineTime();
    /// The server-time query.
    static eng::Task<int> GetServerTime();
    /// True for the failed answer -1.
    static bool IsServerOffline(int serverTime);

    /// Back to the state before tracking (for tests).
    static void ResetForTests();
};

}  // namespace LunvioSpace
