#pragma once

#include <string>

// The older static form of the publisher level progression; kept beside the provider, nothing calls it.
class AnalyticsHelper {
public:
    static inline bool levelWasStarted = false;

    static void Init();
    static void StartLevel();
    static void CompleteLevel();
    static void FailLevel();
    static int GetCurrentLevelIndex();
    static void IncrementLevel();
    // "Level_<counter>".
    static std::string GetCurrentLevelName();
    static void LogMessage(const std::string& message);
};
