#pragma once

#include <string>
#include <vector>

// Fills "{0}", "{1}" ... placeholders of a composite format with the given texts; a placeholder without
// an argument is left as written.
class TextFormat {
public:
    TextFormat() = delete;

    static std::string Format(const std::string& format, const std::vector<std::string>& args);
};
