#pragma once

#include <string>

// The publisher level progression for a level number.
class VorlandAnalytics {
public:
    static void StartLevel(int levelNumber);
    static void CompleteLevel(int levelNumber);
    static void FailLevel(int levelNumber);
    static void CustomEvent(const std::string& eventName);
};
