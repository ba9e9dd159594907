#pragma once

#include <string>
#include <string_view>

namespace eng {

/// Turns a log line's rich-text tags (<color=red>, <color=#RRGGBB>, <b>, <i>, <size=N> and their
/// closing tags) into what a console shows: terminal colour codes when it is a terminal, or
/// nothing when it is a plain stream. Any other text in angle brackets stays as written.
class ConsoleText {
public:
    /// The line for a console; with `colours` the tags become ANSI escape codes.
    static std::string Render(std::string_view message, bool colours);
    /// True when stderr is a terminal that takes colours (not "dumb", no NO_COLOR set).
    static bool StderrTakesColours();
};

}  // namespace eng
