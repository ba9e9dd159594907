#pragma once

#include <string>

namespace LunvioSpace {

/// Helpers for the JSON texts the SDK builds by hand.
class JsonText {
public:
    /// `text` escaped for use between the quotation marks of a JSON string (quotes, backslashes,
    /// control characters), so an inserted value can never end the string early.
    static std::string Escape(const std::string& text);
};

}  // namespace LunvioSpace
