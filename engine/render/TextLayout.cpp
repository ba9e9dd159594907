/*
 * Turns a UTF-8 string into positioned, coloured glyph quads. Parse decodes the text and splits it
 * into runs of one colour, size and style, keeping stacks and counters for the open tags. Build
 * then works in three passes: it places characters on lines and wraps them, measures each line,
 * and finally aligns the lines in the rectangle and emits quads. Character positions stay relative
 * to their line until the last pass, because alignment needs the finished widths and total height.
 * Glyphs and metrics come from the FontLibrary by rounded pixel size and style, so the passes must
 * round sizes alike.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng {

namespace {

// Adds bold without losing italic, as WithItalic does the other way round, so nested tags combine
// in either order.
FontStyle WithBold(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldItalic ? FontStyle::BoldItalic
                                                                        : FontStyle::Bold;
}

FontStyle WithItalic(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldItalic ? FontStyle::BoldItalic
                                                                      : FontStyle::Italic;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A character on a line before alignment. Run indexes the list from Parse, which is where the last
// pass finds its size, style and colour.
struct Placed {
    char32_t Code;
    size_t Run;
    float X;
    float Advance;
};

}  // namespace

std::u32string TextLayout::DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = c;
        if (c >= 0x80) {
            // The lead byte's high bits tell how many continuation bytes follow, and the mask
            // keeps its payload bits. For C3 A9, extra is 1 and code starts as 3; adding the low
            // six bits of A9 gives E9.
            if ((c >> 5) == 0x6) {
                extra = 1, code = c & 0x1F;
            } else if ((c >> 4) == 0xE) {
                extra = 2, code = c & 0x0F;
            } else if ((c >> 3) == 0x1E) {
                extra = 3, code = c & 0x07;
            } else {
                // A stray continuation byte or an impossible lead byte; the negative count makes
                // the check below fail before it is used in the index sum.
                extra = -1;
            }
        }
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) ok = false;
            code = (code << 6) | (next & 0x3F);
        }
        if (!ok) {
            // Only one byte is skipped, so decoding picks up again at the next possible start: E2
            // 82 41 gives two replacement characters and then 'A'.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

// The colour is written only on success, and names match in any letter case.
bool TextLayout::ParseColor(const std::string& value, glm::vec4& color) {
    static const std::map<std::string, glm::vec4> NAMES = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"pink", {1, 0.75f, 0.8f, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"silver", {0.75f, 0.75f, 0.75f, 1}},
        {"navy", {0, 0, 0.5f, 1}},
        {"teal", {0, 0.5f, 0.5f, 1}},
        {"olive", {0.5f, 0.5f, 0, 1}},
        {"maroon", {0.5f, 0, 0, 1}},
        {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
        {"darkblue", {0, 0, 0.63f, 1}},
    };
    if (!value.empty() && value[0] == '#') {
        if (value.size() != 7 && value.size() != 9) return false;
        float parts[4] = {1, 1, 1, 1};
        // Seven characters give three pairs and leave alpha at its preset 1; nine give four pairs.
        for (size_t k = 0; k * 2 + 1 < value.size(); ++k) {
            const int hi = HexDigit(value[1 + k * 2]);
            const int lo = HexDigit(value[2 + k * 2]);
            if (hi < 0 || lo < 0) return false;
            parts[k] = (hi * 16 + lo) / 255.0f;
        }
        color = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    std::string lower = value;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    auto it = NAMES.find(lower);
    if (it == NAMES.end()) return false;
    color = it->second;
    return true;
}

std::vector<TextRun> TextLayout::Parse(const std::string& text, const TextSettings& settings) {
    std::vector<TextRun> runs;
    TextRun current{U"", settings.Color, settings.FontSize, settings.Style};
    // Plain text yields one run even when empty, whereas rich text drops empty runs and may yield
    // none.
    if (!settings.RichText) {
        current.Text = DecodeUtf8(text);
        runs.push_back(current);
        return runs;
    }
    // The bottom entries are the label's own settings. Closing tags are honoured only above them,
    // so back() has a value to return.
    std::vector<glm::vec4> colors{settings.Color};
    std::vector<float> sizes{settings.FontSize};
    // Counters rather than flags, so in nested <b> tags the inner </b> does not end the outer one.
    int bold = 0, italic = 0;
    auto style = [&] {
        FontStyle s = settings.Style;
        if (bold > 0) s = WithBold(s);
        if (italic > 0) s = WithItalic(s);
        return s;
    };
    // Ends the current run and loads the look now in force. Tags call it on both sides of their
    // change: the first call stores the text under the old look, the second finds no text and only
    // picks up the new look.
    auto flush = [&] {
        if (!current.Text.empty()) runs.push_back(current);
        current.Text.clear();
        current.Color = colors.back();
        current.Size = sizes.back();
        current.Style = style();
    };
    const std::u32string chars = DecodeUtf8(text);
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'<') {
            const size_t close = chars.find(U'>', i);
            if (close != std::u32string::npos) {
                std::string tag;
                // The tag is needed only for comparing with ASCII names, so other characters can
                // become '?'; the displayed text is taken from chars.
                for (size_t k = i + 1; k < close; ++k)
                    tag.push_back(chars[k] < 128 ? static_cast<char>(chars[k]) : '?');
                bool handled = true;
                if (tag == "b") {
                    flush(), ++bold, flush();
                } else if (tag == "/b" && bold > 0) {
                    flush(), --bold, flush();
                } else if (tag == "i") {
                    flush(), ++italic, flush();
                } else if (tag == "/i" && italic > 0) {
                    flush(), --italic, flush();
                } else if (tag.rfind("color=", 0) == 0) {
                    std::string value = tag.substr(6);
                    // Strips quotes, so <color="red"> and <color=red> mean the same.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
                        value = value.substr(1, value.size() - 2);
                    }
                    glm::vec4 c;
                    if (ParseColor(value, c)) {
                        flush(), colors.push_back(c), flush();
                    } else {
                        handled = false;
                    }
                } else if (tag == "/color" && colors.size() > 1) {
                    flush(), colors.pop_back(), flush();
                } else if (tag.rfind("size=", 0) == 0) {
                    std::string value = tag.substr(5);
                    bool percent = !value.empty() && value.back() == '%';
                    if (percent) value.pop_back();
                    char* end = nullptr;
                    const float number = std::strtof(value.c_str(), &end);
                    // The whole value must be a number above zero; <size=> or <size=12px> stays
                    // visible as text.
                    if (!value.empty() && end && *end == '\0' && number > 0) {
                        // A percentage applies to the enclosing size, not the label's: <size=50%>
                        // inside <size=50%> takes 32 to 16 and then 8.
                        flush(), sizes.push_back(percent ? sizes.back() * number / 100.0f : number), flush();
                    } else {
                        handled = false;
                    }
                } else if (tag == "/size" && sizes.size() > 1) {
                    flush(), sizes.pop_back(), flush();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close;
                    continue;
                }
            }
        }
        // An unrecognised tag adds just its '<' and scanning goes on with the next character, so
        // in "a < b <b>c</b>" the real tag is still found.
        current.Text.push_back(chars[i]);
    }
    flush();
    return runs;
}

TextLayoutResult TextLayout::Build(const std::string& text, const TextSettings& settings, glm::vec2 rectSize,
                                   FontLibrary& fonts) {
    TextLayoutResult result;
    const std::vector<TextRun> runs = Parse(text, settings);
    // Lines of placed characters; x positions are from the line's start.
    std::vector<std::vector<Placed>> lines(1);
    float x = 0.0f;
    char32_t previous = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        // Rounded to whole pixels and kept at 1 or more.
        const int size = std::max(1, static_cast<int>(std::lround(runs[r].Size)));
        for (char32_t code : runs[r].Text) {
            if (code == U'\n') {
                lines.emplace_back();
                x = 0.0f;
                previous = 0;
                continue;
            }
            const Glyph& glyph = fonts.GetGlyph(code, size, runs[r].Style);
            float advance = static_cast<float>(glyph.Advance);
            // A line break clears previous, so the first character after it gets no kerning. A
            // change of run does not clear it.
            if (previous) x += static_cast<float>(fonts.Kerning(previous, code, size, runs[r].Style));
            // A space may hang over the edge without causing a break. An empty line takes its
            // first character however narrow the rectangle is.
            if (settings.Wrap && rectSize.x > 0.0f && x + advance > rectSize.x && code != U' ' &&
                !lines.back().empty()) {
                // Break at the last space of the line; a single long word breaks where it overflows.
                auto& line = lines.back();
                size_t breakAt = line.size();
                for (size_t k = line.size(); k-- > 0;) {
                    if (line[k].Code == U' ') {
                        breakAt = k;
                        break;
                    }
                }
                std::vector<Placed> carried;
                if (breakAt < line.size()) {
                    // The characters after the space move to the new line, and the space itself is
                    // dropped from both. With a width of 100 and advances of 20, "ab cdef"
                    // overflows at 'e': "cd" moves from 60 and 80 to 0 and 20, and 'e' lands at
                    // 40.
                    carried.assign(line.begin() + breakAt + 1, line.end());
                    line.erase(line.begin() + breakAt, line.end());
                }
                lines.emplace_back();
                float shift = carried.empty() ? 0.0f : carried.front().X;
                for (auto& p : carried) {
                    p.X -= shift;
                    lines.back().push_back(p);
                }
                x = carried.empty() ? 0.0f : carried.back().X + carried.back().Advance;
            }
            lines.back().push_back(Placed{code, r, x, advance});
            x += advance;
            previous = code;
        }
    }
    // Line heights from the largest run on each line.
    const FontMetrics base =
        fonts.Metrics(std::max(1, static_cast<int>(std::lround(settings.FontSize))), settings.Style);
    struct LineInfo {
        float Width, Ascent, Height;
    };
    std::vector<LineInfo> infos;
    float total = 0.0f;
    for (const auto& line : lines) {
        // Starting from the label's own font gives empty lines a height and keeps smaller runs
        // from shrinking a line.
        float ascent = static_cast<float>(base.Ascent);
        float height = static_cast<float>(base.LineHeight);
        float width = 0.0f;
        for (const auto& p : line) {
            const FontMetrics m =
                fonts.Metrics(static_cast<int>(std::lround(runs[p.Run].Size)), runs[p.Run].Style);
            ascent = std::max(ascent, static_cast<float>(m.Ascent));
            height = std::max(height, static_cast<float>(m.LineHeight));
            // Trailing spaces do not count towards the width, so they do not shift centred or
            // right-aligned lines.
            if (p.Code != U' ') width = std::max(width, p.X + p.Advance);
        }
        // Spacing scales the height but not the ascent, so the extra room goes below the baseline.
        height *= settings.LineSpacing;
        infos.push_back({width, ascent, height});
        total += height;
        result.Width = std::max(result.Width, width);
    }
    result.Height = total;
    // Relies on TextAnchor listing left, centre and right for each row from the top: MiddleRight
    // is 5, giving column 2 and row 1.
    const int column = static_cast<int>(settings.Alignment) % 3;
    const int row = static_cast<int>(settings.Alignment) / 3;
    // The upper edge of the text block, with y up. For a rectangle 200 high and 80 of text it is
    // 200, 140 or 80; the middle case fills 140 down to 60.
    float top = row == 0 ? rectSize.y : row == 1 ? (rectSize.y + total) * 0.5f : total;
    for (size_t l = 0; l < lines.size(); ++l) {
        const float offsetX = column == 0   ? 0.0f
                              : column == 1 ? (rectSize.x - infos[l].Width) * 0.5f
                                            : rectSize.x - infos[l].Width;
        const float baseline = top - infos[l].Ascent;
        for (const auto& p : lines[l]) {
            const TextRun& run = runs[p.Run];
            const Glyph& glyph = fonts.GetGlyph(p.Code, static_cast<int>(std::lround(run.Size)), run.Style);
            // Glyphs without a picture need no quad; their advance has already moved what follows.
            if (!glyph.Valid || glyph.Width == 0) continue;
            GlyphQuad quad;
            quad.Min = {std::round(offsetX + p.X + glyph.BearingX),
                        std::round(baseline + glyph.Top - glyph.Height)};
            // Only Min is rounded; Max follows from the glyph's size, so rounding cannot stretch
            // the picture.
            quad.Max = quad.Min + glm::vec2(glyph.Width, glyph.Height);
            quad.Uv = glyph.Uv;
            quad.Color = run.Color;
            result.Quads.push_back(quad);
        }
        top -= infos[l].Height;
    }
    return result;
}

}  // namespace eng
