/*
 * Declares a purely static interface, so game code depends on this header and on RemoteGameConfig
 * but not on LunvioManager. Contexts are passed as finished text; LunvioDebug, for example, hands
 * over serialized JSON.
 */
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "services/lunvio/RemoteGameConfig.h"

/// The game's only door into the studio SDK; every member forwards to the SDK.
class Lunvio {
public:
    // The class has no state of its own, so creating an object is ruled out at compile time.
    Lunvio() = delete;

    static bool initialized();
    static const std::string& appVersion();
    // The reference is mutable, so a write through it changes the SDK's own configuration.
    static RemoteGameConfig& remoteConfig();
    static bool debug();

    static void Init();
    static void SendEvent(const std::string& eventName, const std::string& context);
    // Level comes before stage; both are int, so swapped arguments would compile unnoticed.
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void SendAdEvent(const std::string& eventName, const std::string& placement,
                            const std::string& context, bool batchMode);
    static void LevelStart(int level, const std::string& context);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage, const std::string& context);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    // In the four currency calls the amount comes first and the total second, and the compiler
    // cannot catch a swap.
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);
    /// The server time in whole seconds, -1 on failure.
    static eng::Task<int> GetServerTime();
    static void LogGameLoadTime();
};
