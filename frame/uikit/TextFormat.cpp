/*
 * Copies a format string while replacing numbered placeholders in a single pass, so braces inside
 * an inserted argument are not expanded again.
 */
#include "frame/uikit/TextFormat.h"

std::string TextFormat::Format(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i);
            if (close != std::string::npos) {
                const std::string inside = format.substr(i + 1, close - i - 1);
                // Drops any specifier: "{1:F2}" gives index "1". Without a colon, substr takes the
                // whole text.
                const std::size_t colon = inside.find(':');
                const std::string index = inside.substr(0, colon);
                if (!index.empty() && index.find_first_not_of("0123456789") == std::string::npos) {
                    const std::size_t n = std::stoul(index);
                    if (n < args.size()) {
                        out += args[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        // Reached by a rejected placeholder too: with two arguments, "{5}" is copied character by
        // character.
        out += format[i];
    }
    return out;
}
