/*
 * Builds the paths and messages of the reader's faults and decides what a fault does. Mismatch
 * words a wrong type and passes it to Fail, where the mode chooses between throwing and noting. An
 * empty path stands for the top, "$".
 */
#include "engine/serial/json/JsonFieldReader.h"

#include <cctype>

namespace eng {

namespace {

// Whether a key can follow a dot unquoted: `Name_1` can; `2nd`, `odd key` and an empty key cannot.
// The casts matter because a negative char, such as a UTF-8 byte, is undefined input for the
// cctype functions.
bool IsPlainKey(const std::string& key) {
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0]))) return false;
    for (char c : key) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

}  // namespace

std::string JsonFieldReader::KeyPath(const std::string& path, const std::string& key) {
    const std::string base = path.empty() ? "$" : path;
    if (IsPlainKey(key)) return base + "." + key;
    std::string quoted;
    // Escaping keeps a quote in the key from ending the quoted part early: `it's` under `$` gives
    // `$['it\'s']`.
    for (char c : key) {
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return base + "['" + quoted + "']";
}

std::string JsonFieldReader::IndexPath(const std::string& path, std::size_t index) {
    return (path.empty() ? "$" : path) + "[" + std::to_string(index) + "]";
}

const char* JsonFieldReader::Describe(const nlohmann::ordered_json& node) {
    switch (node.type()) {
        case nlohmann::ordered_json::value_t::null:
            return "null";
        case nlohmann::ordered_json::value_t::boolean:
            return "a boolean";
        case nlohmann::ordered_json::value_t::string:
            return "a string";
        case nlohmann::ordered_json::value_t::array:
            return "an array";
        case nlohmann::ordered_json::value_t::object:
            return "an object";
        case nlohmann::ordered_json::value_t::number_float:
            return "a fractional number";
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned:
            return "an integer";
        default:
            return "an unsupported value";
    }
}

void JsonFieldReader::Mismatch(const std::string& path, const std::string& expected,
                               const nlohmann::ordered_json& found) {
    Fail(path, std::string("expected ") + expected + ", found " + Describe(found));
}

void JsonFieldReader::Fail(const std::string& path, const std::string& message) {
    const std::string where = path.empty() ? "$" : path;
    if (_mode == Mode::Strict) throw JsonReadError("JSON value at " + where + ": " + message);
    // ReadEnum compares the error count before and after ReadInteger to learn whether it failed,
    // so a lenient fault must add an entry.
    _errors.push_back({where, message});
}

}  // namespace eng
