/*
 * Runs a table of lines through ConsoleText::Render twice, once with colours off and once with
 * them on, and compares the results with the expected plain text and escape sequences.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ConsoleText.h"

using eng::ConsoleText;

TEST(ConsoleText, TagsBecomeTerminalColoursOrNothing) {
    struct Case {
        std::string line;
        std::string plain;
        std::string coloured;
    };
    const std::string reset = "\x1b[0m";
    // Closing a nested colour returns to the enclosing one: after the inner b, code 31 (red) is
    // sent again, and only the outer close sends 39, the default colour. Colour names match in
    // upper case too, and #00FF80 becomes 0;255;128. The size tag leaves no trace in either mode.
    for (const Case& c : {
             Case{"no tags", "no tags", "no tags"},
             Case{"<color=orange>[Validator]</color> ok", "[Validator] ok",
                  "\x1b[38;5;208m[Validator]\x1b[39m ok"},
             Case{"<color=RED>a<color=#00FF80>b</color>c</color>", "abc",
                  "\x1b[31ma\x1b[38;2;0;255;128mb\x1b[31mc\x1b[39m"},
             Case{"<color=pink>[PLAYER-CONTROLLER] hit</color>", "[PLAYER-CONTROLLER] hit",
                  "\x1b[38;5;218m[PLAYER-CONTROLLER] hit\x1b[39m"},
             Case{"<b>bold</b> <i>it</i> <size=40>big</size>", "bold it big",
                  "\x1b[1mbold\x1b[22m \x1b[3mit\x1b[23m big"},
             // Left open: the line resets what it set.
             Case{"<color=green>open", "open", "\x1b[32mopen" + reset},
             // Not tags: left as written.
             Case{"a < b > c <3 <color=nope>x <unknown>", "a < b > c <3 <color=nope>x <unknown>",
                  "a < b > c <3 <color=nope>x <unknown>"},
             Case{"</color>stray", "stray", "\x1b[39mstray"},
         }) {
        EXPECT_EQ(ConsoleText::Render(c.line, false), c.plain) << c.line;
        EXPECT_EQ(ConsoleText::Render(c.line, true), c.coloured) << c.line;
    }
}
