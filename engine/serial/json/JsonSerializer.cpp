/*
 * Turns the JSON library's exceptions into JsonReadError and widens floats by way of their decimal
 * text.
 */
#include "engine/serial/json/JsonSerializer.h"

namespace eng {

nlohmann::ordered_json JsonSerializer::Parse(const std::string& text) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw JsonReadError(e.what());
    }
}

double JsonSerializer::FloatToDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // The shortest digits that read back as the same float fit easily, leaving room for the
    // terminator strtod needs and to_chars omits.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

}  // namespace eng
