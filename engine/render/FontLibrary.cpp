/*
 * Opens DejaVu faces on demand and rasterises glyphs into a texture atlas, caching both by size
 * and style. Requests go through Font, which initialises SDL_ttf once; GetGlyph then measures,
 * renders, crops and stores one character. When the atlas is full, MakeRoom empties it of glyphs
 * and the generation goes up, so cached glyphs of older generations are drawn again when next
 * asked for. The destructor closes the fonts before it quits SDL_ttf.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

namespace {

constexpr const char* FONT_DIR = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* FONT_FILES[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                      "DejaVuSans-BoldOblique.ttf"};
constexpr int MIN_SIZE = 4;
constexpr int MAX_SIZE = 300;

}  // namespace

namespace {
// The application's fonts, drawn into its sprite atlas.
struct Fonts {
    Fonts() {
        // The atlas comes from SpriteLibrary, so the library asks it to make room instead of
        // clearing the atlas itself.
        Library.MakeRoom = [] { SpriteLibrary::Instance().CompactDroppingGlyphs(); };
    }
    FontLibrary Library{SpriteLibrary::Instance().Atlas()};
};
}  // namespace

FontLibrary& FontLibrary::Instance() {
    return Application::System<Fonts>().Library;
}

FontLibrary::FontLibrary(TextureAtlas& atlas) : _atlas(atlas) {}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : _fonts) {
        if (font) TTF_CloseFont(font);
    }
    if (_initialised) TTF_Quit();
}

bool FontLibrary::Available() {
    return Font(16, FontStyle::Regular) != nullptr;
}

_TTF_Font* FontLibrary::Font(int pixelSize, FontStyle style) {
    // Once initialisation or the regular face has failed, later calls return null without trying
    // again, so the error is printed a single time.
    if (_failed) return nullptr;
    if (!_initialised) {
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "TTF_Init failed: %s\n", TTF_GetError());
            _failed = true;
            return nullptr;
        }
        _initialised = true;
    }
    // Clamped before the key is made, so sizes 300 and 500 share one entry.
    pixelSize = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    auto key = std::make_pair(pixelSize, static_cast<int>(style));
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    std::string path = std::string(FONT_DIR) + FONT_FILES[static_cast<int>(style)];
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && style != FontStyle::Regular) {
        // A missing style falls back to the regular face rather than losing the text.
        font = TTF_OpenFont((std::string(FONT_DIR) + FONT_FILES[0]).c_str(), pixelSize);
    }
    // When another style fails along with its fallback, the null is cached for that key, but
    // _failed is set only by a request for the regular face.
    if (!font && style == FontStyle::Regular) {
        std::fprintf(stderr, "Cannot open font %s: %s\n", path.c_str(), TTF_GetError());
        _failed = true;
    }
    _fonts[key] = font;
    return font;
}

FontMetrics FontLibrary::Metrics(int pixelSize, FontStyle style) {
    FontMetrics metrics;
    TTF_Font* font = Font(pixelSize, style);
    if (!font) return metrics;
    metrics.Ascent = TTF_FontAscent(font);
    metrics.Descent = TTF_FontDescent(font);
    metrics.LineHeight = TTF_FontLineSkip(font);
    return metrics;
}

int FontLibrary::Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style) {
    TTF_Font* font = Font(pixelSize, style);
    if (!font) return 0;
    return TTF_GetFontKerningSizeGlyphs32(font, left, right);
}

const Glyph& FontLibrary::GetGlyph(char32_t codepoint, int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    auto key = std::make_tuple(pixelSize, static_cast<int>(style), codepoint);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end() && it->second.Generation == _generation) return it->second;
    // A glyph of an earlier generation keeps its map entry (callers may hold it) and is drawn again.
    Glyph& glyph = _glyphs[key];
    glyph = Glyph{};
    // Stamped before the early returns, so a glyph that can't be drawn is also cached and isn't
    // tried again within this generation.
    glyph.Generation = _generation;
    TTF_Font* font = Font(pixelSize, style);
    if (!font || !TTF_GlyphIsProvided32(font, codepoint)) return glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    glyph.Advance = advance;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // On little-endian machines ABGR8888 stores the bytes as R, G, B, A, which makes byte 3 of a
    // pixel its alpha.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;
    // The rendered surface spans the font's full line height; crop it to the glyph's ink box.
    const int ascent = TTF_FontAscent(font);
    const int x0 = std::clamp(minX, 0, surface->w);
    const int x1 = std::clamp(maxX, x0, surface->w);
    // Surface rows count down from the top, glyph metrics up from the baseline: with ascent 15,
    // maxY 11 and minY -3, the ink takes rows 4 up to, but not including, 18.
    const int y0 = std::clamp(ascent - maxY, 0, surface->h);
    const int y1 = std::clamp(ascent - minY, y0, surface->h);
    const int w = x1 - x0;
    const int h = y1 - y0;
    // A glyph without ink, such as a space, stays valid with zero width and height, so its advance
    // still counts.
    glyph.Valid = true;
    glyph.BearingX = x0;
    glyph.Top = ascent - y0;
    if (w > 0 && h > 0) {
        auto rect = _atlas.Allocate(w, h);
        // Room is made only if a glyph was packed since the last time; otherwise one too large
        // even for an emptied atlas would empty it on every request.
        if (!rect && MakeRoom && _rasterisedSinceRoom > 0) {
            // Full of glyphs of sizes no longer shown (text that grew in, sizes tried): start afresh.
            MakeRoom();
            ++_generation;
            _rasterisedSinceRoom = 0;
            // The glyph still carries the old number, which would have it drawn again on the next
            // request.
            glyph.Generation = _generation;
            rect = _atlas.Allocate(w, h);
        }
        if (rect) ++_rasterisedSinceRoom;
        if (!rect) {
            glyph.Valid = false;
        } else {
            std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
            SDL_LockSurface(surface);
            for (int row = 0; row < h; ++row) {
                const uint8_t* src =
                    static_cast<const uint8_t*>(surface->pixels) + (y0 + row) * surface->pitch + x0 * 4;
                uint8_t* dst = &pixels[static_cast<size_t>(row) * w * 4];
                for (int col = 0; col < w; ++col) {
                    // White, with the glyph's coverage as alpha, so that multiplying by a colour
                    // tints the text.
                    dst[col * 4 + 0] = 255;
                    dst[col * 4 + 1] = 255;
                    dst[col * 4 + 2] = 255;
                    dst[col * 4 + 3] = src[col * 4 + 3];
                }
            }
            SDL_UnlockSurface(surface);
            _atlas.Write(*rect, pixels.data());
            glyph.Uv = _atlas.Uv(*rect);
            glyph.Width = w;
            glyph.Height = h;
        }
    }
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace eng
