#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"

namespace eng {

/// Where text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How a label's text is set.
struct TextSettings {
    float FontSize = 32.0f;
    FontStyle Style = FontStyle::Regular;
    glm::vec4 Color{1.0f};
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    bool Wrap = true;
    bool RichText = true;
    float LineSpacing = 1.0f;
};

/// One glyph to draw, in pixels relative to the rectangle's bottom-left corner, y up.
struct GlyphQuad {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};
    glm::vec4 Uv{0.0f};
    glm::vec4 Color{1.0f};
};

/// The laid-out text and the size it takes.
struct TextLayoutResult {
    std::vector<GlyphQuad> Quads;
    float Width = 0.0f;
    float Height = 0.0f;
};

/// A run of characters with one look, as the rich-text tags leave it.
struct TextRun {
    std::u32string Text;
    glm::vec4 Color{1.0f};
    float Size = 32.0f;
    FontStyle Style = FontStyle::Regular;
};

/// Rich-text parsing and line layout. Tags: <color=#RRGGBB[AA]> or <color=name>, <b>, <i>,
/// <size=N> or <size=N%>, each closed by its </tag>; anything else is shown as written.
class TextLayout {
public:
    /// Splits `text` into runs; with `rich` false the tags are plain characters.
    static std::vector<TextRun> Parse(const std::string& text, const TextSettings& settings);
    /// Lays the text out in a `rectSize` rectangle (wrapping at its width when asked).
    static TextLayoutResult Build(const std::string& text, const TextSettings& settings, glm::vec2 rectSize,
                                  FontLibrary& fonts);
    /// Decodes UTF-8; invalid bytes become U+FFFD.
    static std::u32string DecodeUtf8(const std::string& text);
    /// Parses "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is neither.
    static bool ParseColor(const std::string& value, glm::vec4& color);
};

}  // namespace eng
