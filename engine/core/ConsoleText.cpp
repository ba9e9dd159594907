/*
 * Rewrites a message in one pass from left to right. A '<' with a later '>' is tried as a tag:
 * known tags become terminal codes, or vanish when colours are off, and anything else is copied as
 * text. Open colours sit on a stack so that closing one restores the colour around it, while bold
 * and italic need only a count.
 */
#include "engine/core/ConsoleText.h"

// g++ 12 reports impossible overlaps (-Wrestrict) in the string assignments it inlines into Render.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace eng {

namespace {

struct NamedColour {
    std::string_view Name;
    std::string_view Code;  // the SGR parameters
};

// The colour names rich text knows (and pink, which the game's log channels use), as close as a
// terminal's palette comes.
constexpr std::array<NamedColour, 24> COLOURS{{
    {"black", "30"},
    {"red", "31"},
    {"green", "32"},
    {"yellow", "33"},
    {"blue", "34"},
    {"magenta", "35"},
    {"cyan", "36"},
    {"white", "37"},
    {"grey", "90"},
    {"gray", "90"},
    {"orange", "38;5;208"},
    {"purple", "38;5;129"},
    {"brown", "38;5;130"},
    {"lime", "92"},
    {"navy", "38;5;18"},
    {"teal", "38;5;30"},
    {"aqua", "96"},
    {"fuchsia", "95"},
    {"silver", "37"},
    {"maroon", "38;5;88"},
    {"olive", "38;5;100"},
    {"darkblue", "38;5;19"},
    {"lightblue", "38;5;153"},
    {"pink", "38;5;218"},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Returns 0 to 15, or -1 for any other character: 'C' is lowered to 'c' and gives 2 + 10 = 12.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// SGR parameters of a colour value, or none when the value is no colour.
std::optional<std::string> ColourCode(std::string_view value) {
    // Strips one pair of quotes. The size test keeps a lone quote from matching as both ends,
    // which would make size() - 2 wrap round.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            const int high = HexDigit(hex[i * 2]), low = HexDigit(hex[i * 2 + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            rgb[i] = high * 16 + low;
        }
        // The last two of eight digits must be valid hex but do not reach the result: #FF8000 and
        // #FF800040 both give 38;2;255;128;0.
        if (hex.size() == 8 && (HexDigit(hex[6]) < 0 || HexDigit(hex[7]) < 0)) return std::nullopt;
        return "38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" + std::to_string(rgb[2]);
    }
    const std::string name = Lower(value);
    for (const NamedColour& colour : COLOURS)
        if (colour.Name == name) return std::string(colour.Code);
    return std::nullopt;
}

std::string Escape(std::string_view parameters) {
    return "\x1b[" + std::string(parameters) + "m";
}

}  // namespace

std::string ConsoleText::Render(std::string_view message, bool colours) {
    std::string out;
    out.reserve(message.size());
    std::vector<std::string> colourStack;  // open colours, innermost last
    int bold = 0, italic = 0;
    bool styled = false;
    std::size_t i = 0;
    while (i < message.size()) {
        // Any character other than '<' also gets npos here, so plain text and an unclosed '<'
        // share the copying branch below.
        const std::size_t close = message[i] == '<' ? message.find('>', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += message[i++];
            continue;
        }
        const std::string_view body = message.substr(i + 1, close - i - 1);
        const std::string tag = Lower(body);
        std::string codes;
        bool known = true;
        if (tag.rfind("color=", 0) == 0) {
            // Takes the value from body, after the six characters of "color=", so only the tag
            // match depends on the lowered text.
            const std::optional<std::string> code = ColourCode(body.substr(6));
            if (code) {
                colourStack.push_back(*code);
                codes = *code;
            } else {
                known = false;
            }
        } else if (tag == "/color") {
            if (!colourStack.empty()) colourStack.pop_back();
            // 39 is the terminal's default text colour. With red inside blue, the codes are 34,
            // 31, then 34 again at the first closing tag and 39 at the second.
            codes = colourStack.empty() ? "39" : colourStack.back();
        } else if (tag == "b") {
            ++bold;
            codes = "1";
        } else if (tag == "/b") {
            // Only the outermost closing tag ends bold: of two nested pairs, the first close takes
            // the count from 2 to 1 and emits nothing. A stray one is dropped, and the count never
            // goes below 0.
            if (bold > 0 && --bold == 0) codes = "22";
        } else if (tag == "i") {
            ++italic;
            codes = "3";
        } else if (tag == "/i") {
            if (italic > 0 && --italic == 0) codes = "23";
        } else if (tag.rfind("size=", 0) == 0 || tag == "/size") {
            // Sizes mean nothing on a console.
        } else {
            known = false;
        }
        if (!known) {
            // Copies just the '<' and scans on from the next character, so a real tag inside the
            // rejected span is still found: in "a < b <b>", the first '<' is text and <b> works.
            out += message[i++];
            continue;
        }
        if (colours && !codes.empty()) {
            out += Escape(codes);
            styled = true;
        }
        i = close + 1;
    }
    // A line never leaves its colours on the terminal for the next one.
    if (styled && (!colourStack.empty() || bold > 0 || italic > 0)) out += Escape("0");
    return out;
}

bool ConsoleText::StderrTakesColours() {
    if (!isatty(fileno(stderr))) return false;
    // The variable only has to exist; even an empty value turns colours off.
    if (std::getenv("NO_COLOR")) return false;
    const char* term = std::getenv("TERM");
    return term && *term && std::string_view(term) != "dumb";
}

}  // namespace eng
