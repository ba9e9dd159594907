/*
 * Maps case and finds character boundaries with ICU, which works in UTF-16, while callers keep
 * UTF-8 strings and byte offsets. Text is checked for valid UTF-8 first, because the conversion
 * would replace bad bytes and the results would no longer match the input. CharacterCount relies
 * on CharacterEnds, so the two agree for any text.
 */
#include "engine/io/UnicodeText.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>

namespace eng {

namespace {

bool IsValidUtf8(const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        // U8_NEXT moves i past one code point and gives a negative value for a malformed sequence,
        // including one cut off at the end.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

icu::Locale LocaleOf(const std::string& locale) {
    return locale.empty() ? icu::Locale::getDefault() : icu::Locale(locale.c_str());
}

// The mapping works on whole strings, since the length may change: the German sharp s becomes "SS"
// in upper case.
template <typename Map>
std::string MapCase(const std::string& text, Map map) {
    if (text.empty() || !IsValidUtf8(text)) return text;
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    map(unicode);
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

}  // namespace

std::string UnicodeText::ToUpper(const std::string& text, const std::string& locale) {
    const icu::Locale rules = LocaleOf(locale);
    return MapCase(text, [&](icu::UnicodeString& s) { s.toUpper(rules); });
}

std::string UnicodeText::ToLower(const std::string& text, const std::string& locale) {
    const icu::Locale rules = LocaleOf(locale);
    return MapCase(text, [&](icu::UnicodeString& s) { s.toLower(rules); });
}

std::vector<std::size_t> UnicodeText::CharacterEnds(const std::string& text) {
    std::vector<std::size_t> ends;
    if (text.empty()) return ends;
    if (!IsValidUtf8(text)) {
        // For 3 invalid bytes this gives 1, 2, 3, so callers can still step through the text and
        // reach its end.
        for (std::size_t i = 1; i <= text.size(); ++i) ends.push_back(i);
        return ends;
    }
    UErrorCode status = U_ZERO_ERROR;
    // The root locale keeps the boundaries the same whatever language the user has set.
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    if (U_FAILURE(status) || !characters) {
        // No break rules available: fall back to code points.
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        const int32_t length = static_cast<int32_t>(text.size());
        int32_t i = 0;
        while (i < length) {
            // Moves over one whole code point; here a letter and a separate combining accent count
            // as two.
            U8_FWD_1(bytes, i, length);
            ends.push_back(static_cast<std::size_t>(i));
        }
        return ends;
    }
    characters->setText(unicode);
    // Boundaries come in UTF-16 units: walk the text alongside to turn them into byte offsets.
    std::size_t byteOffset = 0;
    int32_t unitOffset = 0;
    for (int32_t boundary = characters->next(); boundary != icu::BreakIterator::DONE;
         boundary = characters->next()) {
        // Take "e", a combining acute accent and "x". The first boundary is unit 2, reached after
        // 1 + 2 bytes, so 3 is stored; the next is unit 3, giving 4. A code point outside the
        // basic plane adds 2 units and 4 bytes.
        while (unitOffset < boundary) {
            const UChar32 c = unicode.char32At(unitOffset);
            unitOffset += U16_LENGTH(c);
            byteOffset += static_cast<std::size_t>(U8_LENGTH(c));
        }
        // The offsets carry over from one boundary to the next, so the text is walked only once.
        ends.push_back(byteOffset);
    }
    return ends;
}

std::size_t UnicodeText::CharacterCount(const std::string& text) {
    return CharacterEnds(text).size();
}

}  // namespace eng
