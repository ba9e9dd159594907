#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/serial/json/JsonFieldReader.h"

namespace eng {

/// Parses JSON text and, when it is malformed or cut short, tells the JSON path of the value that
/// was being read where the text broke off (as "$.GameAreasConfig[1].AreaLevelsConfig"), with
/// the parser's own message (line and column).
class JsonPathParser {
public:
    JsonPathParser() = delete;

    /// The tree in `out`, or the fault (then `out` is left null).
    static std::optional<JsonFieldError> Parse(const std::string& text, nlohmann::ordered_json& out);
};

}  // namespace eng
