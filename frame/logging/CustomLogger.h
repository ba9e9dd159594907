/*
 * Declares the log channels with their switches and keys as static members, so no logger object is
 * needed. Text can arrive as a C string, a view or a std::string; all three forms meet in the
 * string_view overload, and the channels pass from there to WriteChannel. The switches and keys
 * are shared by the whole program.
 */
#pragma once

#include <string>
#include <string_view>

// The game's category logger: each channel writes its coloured key and the text
// when its switch is on. Every channel goes to the engine's information log.
class CustomLogger {
public:
    CustomLogger() = delete;

    // Each switch governs one channel and can be changed while the program runs; all start on.
    static inline bool LOG_ERRORS = true;
    // Written straight after the colour tag and followed by a space, so a key needs no trailing
    // space of its own.
    static inline std::string ERROR_KEY = "[[[ERROR]]]";
    static inline bool LOG_ANALYTICS = true;
    static inline std::string ANALYTICS_KEY = "-[ANALYTICS]-";
    static inline bool LOG_VALIDATOR = true;
    static inline std::string VALIDATOR_KEY = "+[DATA-VALIDATOR]+";
    static inline bool LOG_PAUSE_CONTROLLER = true;
    static inline std::string PAUSE_CONTROLLER_KEY = "[PAUSE-CONTROLLER]";
    static inline bool LOG_GAME_XP_CONTROLLER = true;
    static inline std::string GAME_XP_CONTROLLER_KEY = "[GAME-XP-CONTROLLER]";
    static inline bool LOG_PLAYER_CONTROLLER = true;
    static inline std::string PLAYER_CONTROLLER_KEY = "[PLAYER-CONTROLLER]";
    static inline bool LOG_UI = true;
    static inline std::string UI_KEY = "[UI]";
    static inline bool LOG_ENEMY_SPAWNER = true;
    static inline std::string ENEMY_SPAWNER_KEY = "-[ENEMY-SPAWNER]-";
    static inline bool LOG_FORTUNE_WHEEL = true;
    static inline std::string FORTUNE_WHEEL_KEY = "[FORTUNE-WHEEL]";

    // A null text is written as an empty one.
    static void LogMessage(const char* message);
    // Has no switch, so it writes even when every channel is off.
    static void LogMessage(std::string_view message);
    // The explicit view is needed: passing the string itself would pick this same overload and
    // recurse without end. The channels below do likewise.
    static void LogMessage(const std::string& message) { LogMessage(std::string_view(message)); }

    // A string literal lands here, since an array turns into a pointer without a user-defined
    // conversion.
    static void LogError(const char* errorMessage);
    static void LogError(std::string_view errorMessage);
    static void LogError(const std::string& errorMessage) { LogError(std::string_view(errorMessage)); }

    static void LogAnalytics(const char* message);
    static void LogAnalytics(std::string_view message);
    static void LogAnalytics(const std::string& message) { LogAnalytics(std::string_view(message)); }

    static void LogValidator(const char* message);
    static void LogValidator(std::string_view message);
    static void LogValidator(const std::string& message) { LogValidator(std::string_view(message)); }

    static void LogPauseController(const char* message);
    static void LogPauseController(std::string_view message);
    static void LogPauseController(const std::string& message) {
        LogPauseController(std::string_view(message));
    }

    static void LogGameXpController(const char* message);
    static void LogGameXpController(std::string_view message);
    static void LogGameXpController(const std::string& message) {
        LogGameXpController(std::string_view(message));
    }

    static void LogPlayerController(const char* message);
    static void LogPlayerController(std::string_view message);
    static void LogPlayerController(const std::string& message) {
        LogPlayerController(std::string_view(message));
    }

    static void LogUI(const char* message);
    static void LogUI(std::string_view message);
    static void LogUI(const std::string& message) { LogUI(std::string_view(message)); }

    static void LogEnemySpawner(const char* message);
    static void LogEnemySpawner(std::string_view message);
    static void LogEnemySpawner(const std::string& message) { LogEnemySpawner(std::string_view(message)); }

    static void LogFortuneWheel(const char* message);
    static void LogFortuneWheel(std::string_view message);
    static void LogFortuneWheel(const std::string& message) { LogFortuneWheel(std::string_view(message)); }

private:
    // The colour is the opening tag; the closing one is added inside. The switch is tested only
    // here, so a caller that composes its text pays for that even when the channel is off.
    static void WriteChannel(bool isOn, std::string_view colour, const std::string& key,
                             std::string_view message);
    // A view must not be built from a null pointer, so null is caught first. The view does not own
    // the text, which has to live until the line is built.
    static std::string_view OrEmpty(const char* message) {
        return message == nullptr ? std::string_view() : message;
    }
};
