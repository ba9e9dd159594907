#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/UnicodeText.h"

using eng::UnicodeText;

TEST(UnicodeText, CaseMappingFollowsTheLocaleForEveryScript) {
    struct Case {
        const char* text;
        const char* locale;
        const char* upper;
        const char* lower;
    };
    for (const Case& c : {
             Case{"Wall Watch", "en", "WALL WATCH", "wall watch"},
             Case{"привет мир", "ru", "ПРИВЕТ МИР", "привет мир"},
             Case{"Straße", "de", "STRASSE", "straße"},
             Case{"ΣΟΦΟΣ", "el", "ΣΟΦΟΣ", "σοφος"},           // final sigma in lower case
             Case{"istanbul", "tr", "İSTANBUL", "istanbul"},  // Turkish dotted capital I
             Case{"Ünïcödé", "fr", "ÜNÏCÖDÉ", "ünïcödé"},
             Case{"مرحبا", "ar", "مرحبا", "مرحبا"},  // no case: unchanged
             Case{"", "en", "", ""},
         }) {
        EXPECT_EQ(UnicodeText::ToUpper(c.text, c.locale), c.upper) << c.text;
        EXPECT_EQ(UnicodeText::ToLower(c.text, c.locale), c.lower) << c.text;
    }
    const std::string broken = "ab\xC3";  // cut in the middle of a character
    EXPECT_EQ(UnicodeText::ToUpper(broken), broken);
}

TEST(UnicodeText, CharacterEndsCountUserPerceivedCharacters) {
    struct Case {
        std::string text;
        std::vector<std::size_t> ends;
    };
    for (const Case& c : {
             Case{"", {}}, Case{"ab", {1, 2}}, Case{"дом", {2, 4, 6}},
             Case{"e\xCC\x81x", {3, 4}},                     // e + combining acute is one character
             Case{"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", {8}},  // a flag from two regional letters
             Case{"a\xFF"
                  "b",
                  {1, 2, 3}},  // broken UTF-8: one per byte
         }) {
        EXPECT_EQ(UnicodeText::CharacterEnds(c.text), c.ends) << c.text;
        EXPECT_EQ(UnicodeText::CharacterCount(c.text), c.ends.size());
    }
}
