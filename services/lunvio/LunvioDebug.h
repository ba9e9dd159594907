#pragma once

#include <string>

#include "engine/core/Log.h"

/// Turns the application's exceptions into SDK events, at most one each 5 s.
class LunvioDebug {
public:
    /// The report's payload.
    struct LunvioExceptionReport {
        std::string scene = "";
        std::string exception = "";
        std::string stackTrace = "";
        template <typename F>
        static void DescribeFields(F& field) {
            field("scene", &LunvioExceptionReport::scene);
            field("exception", &LunvioExceptionReport::exception);
            field("stackTrace", &LunvioExceptionReport::stackTrace);
        }
    };

    /// The event name the backend knows exception reports by.
    static constexpr const char* EXCEPTION_EVENT_NAME = "exception";
    /// Reports closer together than this (unscaled seconds) are dropped.
    static constexpr float MIN_SECONDS_BETWEEN_REPORTS = 5.0f;

    static float _lastEventTimestamp;

    /// One log message of the application: exceptions are reported, other messages ignored.
    static void LogCallback(const std::string& condition, const std::string& stackTrace, eng::LogType type);
    /// Reports one exception, unless the last report is at most 5 s of unscaled time old.
    static void ReportException(const std::string& condition, const std::string& stackTrace);
};
