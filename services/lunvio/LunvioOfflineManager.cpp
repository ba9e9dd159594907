/*
 * Polls the server clock about once a second and adds up the time during which it cannot be
 * reached. StartTracking launches a loop that runs one check, pauses and repeats until its token
 * is cancelled. Failed checks grow offlineTime in the shared SavedSettings record and save it to
 * SavePath; the next good answer sends the sum as an event, zeroes it and saves again. _startTime
 * carries the start of the open stretch from check to check, with 0 meaning that none is open.
 */
#include "services/lunvio/LunvioOfflineManager.h"

#include <charconv>
#include <cmath>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskWaits.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/File.h"
#include "engine/serial/json/JsonSerializer.h"
#include "services/lunvio/LunvioManager.h"
#include "services/lunvio/LunvioRemoteConfig.h"
#include "services/lunvio/LunvioServerManager.h"

namespace LunvioSpace {

float LunvioOfflineManager::WaitForSecounds = 10.0f;
std::shared_ptr<LunvioSavedSettings> LunvioOfflineManager::SavedSettings;
std::string LunvioOfflineManager::SavePath;
std::optional<eng::CancellationTokenSource> LunvioOfflineManager::_offlineTokenSource;
float LunvioOfflineManager::_startTime = 0;

void LunvioOfflineManager::StartTracking() {
    _offlineTokenSource.emplace();
    OfflineTimePingAsync(*_offlineTokenSource).Forget();
}

// The source is taken by value, so the coroutine keeps its own object after CancelOfflineTask
// resets the static one.
eng::Task<> LunvioOfflineManager::OfflineTimePingAsync(eng::CancellationTokenSource tokenSource) {
    eng::CancellationToken token = tokenSource.Token();
    while (!token.IsCancellationRequested()) {
        eng::Task<> check = OfflineTimeTracker();
        co_await check;
        if (token.IsCancellationRequested()) break;
        bool cancelled = false;
        try {
            eng::Task<> pause = eng::Delay(1.0f, true, token);
            co_await pause;
        } catch (const eng::OperationCanceledException&) {
            // A cancelled pause arrives as an exception; turning it into a flag lets the loop end
            // normally.
            cancelled = true;
        }
        if (cancelled) break;
    }
}

eng::Task<> LunvioOfflineManager::OfflineTimeTracker() {
    // Read before the query, so the wait for a failing answer falls into the next slice once
    // _startTime moves to this value.
    float now = static_cast<float>(eng::Time::UnscaledTime());
    eng::Task<int> query = GetServerTime();
    int server = co_await query;
    if (!IsServerOffline(server)) {
        if (SavedSettings && SavedSettings->offlineTime != 0) {
            // The text is built before the sum is zeroed, and the zero is saved so that the same
            // seconds are not reported again from the file.
            SendEvent(AdjustTimeForAnalytics(SavedSettings->offlineTime));
            SavedSettings->offlineTime = 0;
            SaveOfflineTime();
        }
        // Every answer ends the unreachable stretch, so reachable time is never counted.
        _startTime = 0;
        co_return;
    }
    if (_startTime == 0) {
        _startTime = static_cast<float>(eng::Time::UnscaledTime());
        co_return;
    }
    // With _startTime at 100, a failed check at 109 adds nothing; one at 110.2 adds 10.2 and
    // restarts from 110.2, so slices neither overlap nor leave gaps. This also limits file writes
    // to one per slice.
    if (now - _startTime >= WaitForSecounds) {
        if (SavedSettings) SavedSettings->offlineTime += now - _startTime;
        SaveOfflineTime();
        _startTime = now;
    }
}

void LunvioOfflineManager::CancelOfflineTask() {
    if (!LunvioRemoteConfig::gameInternalSettings.offline_time_enabled || !_offlineTokenSource) return;
    _offlineTokenSource->Cancel();
    _offlineTokenSource.reset();
}

void LunvioOfflineManager::SendEvent(const std::string& context) {
    LunvioManager::SendEvent("offline_time", 0, 0, context);
}

std::string LunvioOfflineManager::AdjustTimeForAnalytics(float context) {
    // The float's own decimal digits, rounded half to even: 2.5 -> 2, 3.5 -> 4, 24.6 -> 25.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), context, std::chars_format::fixed);
    if (ec != std::errc()) return std::to_string(std::llrint(context));
    std::string text(buffer, end);
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    auto dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    long long value = std::stoll(whole);
    if (!fraction.empty()) {
        // Half means a 5 followed by nothing but zeros: "2.5" stays 2 because 2 is even, while
        // "2.51" is above half and gives 3. The sign was removed earlier, so the parity test sees
        // a non-negative number.
        bool half = fraction[0] == '5' && fraction.find_first_not_of('0', 1) == std::string::npos;
        if (fraction[0] > '5' || (fraction[0] == '5' && !half) || (half && value % 2 == 1)) value += 1;
    }
    if (negative && value != 0) value = -value;
    return std::to_string(value);
}

void LunvioOfflineManager::SaveOfflineTime() {
    try {
        if (!SavedSettings) return;
        // Writes the whole record, not just the offline time. After a failed write the sum stays
        // in memory and goes out with the next save.
        eng::File::WriteAtomic(SavePath, eng::JsonSerializer::ToJson(*SavedSettings));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Setting save exception: ") + e.what());
    }
}

eng::Task<int> LunvioOfflineManager::GetServerTime() {
    return LunvioServerManager::GetServerTime();
}

// Only -1 counts as unreachable; 0 is an answer like any other number.
bool LunvioOfflineManager::IsServerOffline(int serverTime) {
    return serverTime == -1;
}

void LunvioOfflineManager::ResetForTests() {
    if (_offlineTokenSource) _offlineTokenSource->Cancel();
    _offlineTokenSource.reset();
    WaitForSecounds = 10.0f;
    SavedSettings.reset();
    SavePath.clear();
    _startTime = 0;
}

}  // namespace LunvioSpace
