#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

/// UTF-8 text by characters rather than bytes: case mapping by a locale's rules and the
/// boundaries of user-perceived characters (a letter with its accents counts as one).
class UnicodeText {
public:
    /// Upper case by the rules of `locale` (an ICU locale id such as "tr_TR"; empty: the
    /// process's default locale). Invalid UTF-8 comes back unchanged.
    static std::string ToUpper(const std::string& text, const std::string& locale = "");
    /// Lower case, likewise.
    static std::string ToLower(const std::string& text, const std::string& locale = "");
    /// Byte offsets where each character ends, in order (the last is the text's size); empty
    /// for empty text. Invalid UTF-8 counts one character per byte.
    static std::vector<std::size_t> CharacterEnds(const std::string& text);
    /// Number of characters, as CharacterEnds counts them.
    static std::size_t CharacterCount(const std::string& text);
};

}  // namespace eng
