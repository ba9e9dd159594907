/*
 * Builds one coloured line per message and sends it to the engine's information log. The macro
 * stamps out each channel's two overloads, which end in WriteChannel with that channel's switch,
 * key and colour. LogMessage goes its own way, with a fixed prefix and no switch.
 */
#include "frame/logging/CustomLogger.h"

#include "engine/core/Log.h"

namespace {
constexpr std::string_view CLOSE_COLOUR = "</color>";
}

void CustomLogger::WriteChannel(bool isOn, std::string_view colour, const std::string& key,
                                std::string_view message) {
    // An off channel costs one test and builds nothing.
    if (!isOn) {
        return;
    }
    std::string line;
    // The 1 is the space after the key, so the appends fit the reserved room.
    line.reserve(colour.size() + key.size() + 1 + message.size() + CLOSE_COLOUR.size());
    line.append(colour).append(key).append(" ").append(message).append(CLOSE_COLOUR);
    eng::Log::Info(line);
}

void CustomLogger::LogMessage(const char* message) {
    // OrEmpty returns a view, which selects the other overload; passing the pointer on would
    // recurse.
    LogMessage(OrEmpty(message));
}
void CustomLogger::LogMessage(std::string_view message) {
    std::string line = "[###] ";
    line.append(message);
    eng::Log::Info(line);
}

#define WW_CHANNEL(Operation, Switch, Key, Colour)           \
    void CustomLogger::Operation(const char* message) {      \
        Operation(OrEmpty(message));                         \
    }                                                        \
    void CustomLogger::Operation(std::string_view message) { \
        WriteChannel(Switch, Colour, Key, message);          \
    }

// The switch and key are read at each call, so changing them takes effect on the next message.
WW_CHANNEL(LogError, LOG_ERRORS, ERROR_KEY, "<color=red>")
WW_CHANNEL(LogAnalytics, LOG_ANALYTICS, ANALYTICS_KEY, "<color=green>")
WW_CHANNEL(LogValidator, LOG_VALIDATOR, VALIDATOR_KEY, "<color=orange>")
WW_CHANNEL(LogPauseController, LOG_PAUSE_CONTROLLER, PAUSE_CONTROLLER_KEY, "<color=blue>")
WW_CHANNEL(LogGameXpController, LOG_GAME_XP_CONTROLLER, GAME_XP_CONTROLLER_KEY, "<color=yellow>")
WW_CHANNEL(LogPlayerController, LOG_PLAYER_CONTROLLER, PLAYER_CONTROLLER_KEY, "<color=pink>")
WW_CHANNEL(LogUI, LOG_UI, UI_KEY, "<color=gray>")
WW_CHANNEL(LogEnemySpawner, LOG_ENEMY_SPAWNER, ENEMY_SPAWNER_KEY, "<color=cyan>")
WW_CHANNEL(LogFortuneWheel, LOG_FORTUNE_WHEEL, FORTUNE_WHEEL_KEY, "<color=white>")

#undef WW_CHANNEL
