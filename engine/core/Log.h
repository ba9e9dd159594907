#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Kind of a log message.
/// Exception marks an error that escaped the code that raised it (an unobserved task fault).
enum class LogType { Info, Warning, Error, Exception };

/// The engine's log: info, warning and error lines go to stderr (unless turned off), to an optional
/// file, and to every subscriber. Safe to call from any thread; subscribers run on the calling thread.
class Log {
public:
    using Subscriber = std::function<void(LogType, const std::string&)>;

    /// Writes an information line.
    static void Info(std::string_view message);
    /// Writes a warning line.
    static void Warning(std::string_view message);
    /// Writes an error line.
    static void Error(std::string_view message);
    /// Writes an exception line: an error no code handled.
    static void Exception(std::string_view message);
    /// Writes a line of the given type.
    static void Write(LogType type, std::string_view message);

    /// Adds a subscriber that receives every later message with its type; returns its id.
    static std::uint64_t Subscribe(Subscriber subscriber);
    /// Removes a subscriber by id; unknown ids are ignored.
    static void Unsubscribe(std::uint64_t id);

    /// Turns the stderr sink on or off (on by default).
    static void SetStderrEnabled(bool enabled);
    /// Also appends every line to `path` (empty closes the file); returns false if it cannot be opened.
    static bool SetFile(const std::string& path);
    /// Also appends every error and exception line, as "error: TEXT" or "exception: TEXT", to `path`
    /// (empty closes it), since the log file keeps the lines' own text without their kind; returns false
    /// if it cannot be opened.
    static bool SetErrorFile(const std::string& path);
};

}  // namespace eng
