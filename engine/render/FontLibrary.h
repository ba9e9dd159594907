#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/TextureAtlas.h"

struct _TTF_Font;

namespace eng {

/// Font style of a text run.
enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

/// One rasterised glyph in the atlas; metrics in pixels, y up from the baseline.
struct Glyph {
    bool Valid = false;
    int Generation = -1;  // the library's generation it was rasterised in
    glm::vec4 Uv{0.0f};
    int Width = 0;
    int Height = 0;
    int BearingX = 0;
    int Top = 0;
    int Advance = 0;
};

/// Vertical metrics of a font at one size, in pixels.
struct FontMetrics {
    int Ascent = 0;
    int Descent = 0;
    int LineHeight = 0;
};

/// DejaVu fonts through SDL2_ttf, rasterised glyph by glyph into a texture atlas on first use.
class FontLibrary {
public:
    /// The current application's library, drawing into its sprite atlas.
    static FontLibrary& Instance();

    /// Makes a library that packs glyphs into `atlas`.
    explicit FontLibrary(TextureAtlas& atlas);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The glyph of `codepoint`; an invalid glyph when the font lacks it or the atlas is full.
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize, FontStyle style);
    /// Metrics of the font at `pixelSize`.
    FontMetrics Metrics(int pixelSize, FontStyle style);
    /// Kerning between two glyphs, in pixels.
    int Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style);
    /// False when no font file could be opened (text then draws nothing).
    bool Available();
    /// Goes up each time the atlas was emptied of glyphs: text laid out before must be laid out again.
    int Generation() const { return _generation; }
    /// Called when a glyph finds the atlas full: empties the atlas of glyphs (keeping what else is in
    /// it), after which every glyph is rasterised again on request.
    std::function<void()> MakeRoom;

private:
    _TTF_Font* Font(int pixelSize, FontStyle style);

    TextureAtlas& _atlas;
    bool _initialised = false;
    bool _failed = false;
    std::map<std::pair<int, int>, _TTF_Font*> _fonts;
    std::map<std::tuple<int, int, char32_t>, Glyph> _glyphs;
    int _generation = 0;
    int _rasterisedSinceRoom = 0;
};

}  // namespace eng
