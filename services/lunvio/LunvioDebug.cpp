/*
 * Reports exceptions as events that name the active scene. LogCallback filters by log type and
 * ReportException limits the rate through the shared timestamp, so a direct call to the latter
 * skips the filter but not the limit.
 */
#include "services/lunvio/LunvioDebug.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/serial/json/JsonSerializer.h"
#include "services/lunvio/Lunvio.h"

// Starting at 0 makes the first 5 s count as waiting time: an exception at 3 s is dropped, one at
// 6 s is sent.
float LunvioDebug::_lastEventTimestamp = 0;

namespace {

// Only exceptions are reported; a log without an exception type reports nothing.
template <typename Type>
constexpr bool IsException(Type type) {
    // Compiles whether or not the type has an Exception value.
    if constexpr (requires { Type::Exception; }) {
        return type == Type::Exception;
    } else {
        return false;
    }
}

}  // namespace

void LunvioDebug::LogCallback(const std::string& condition, const std::string& stackTrace,
                              eng::LogType type) {
    if (!IsException(type)) return;
    ReportException(condition, stackTrace);
}

void LunvioDebug::ReportException(const std::string& condition, const std::string& stackTrace) {
    float now = static_cast<float>(eng::Time::UnscaledTime());
    if (now - _lastEventTimestamp <= MIN_SECONDS_BETWEEN_REPORTS) return;
    try {
        // Set before the report is built, so a failure in the steps below also starts the wait.
        _lastEventTimestamp = now;
        LunvioExceptionReport report;
        report.scene = eng::SceneManager::GetActiveScene().GetName();
        report.exception = condition;
        report.stackTrace = stackTrace;
        Lunvio::SendEvent(EXCEPTION_EVENT_NAME, eng::JsonSerializer::ToJson(report));
    } catch (const std::exception& e) {
        // Logged as information, so LogCallback would ignore this message and no failed report can
        // trigger another.
        eng::Log::Info(e.what());
    }
}
