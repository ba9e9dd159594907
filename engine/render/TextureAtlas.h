#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

namespace eng {

/// A pixel rectangle inside an atlas.
struct AtlasRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// One RGBA8 texture shared by every sprite and glyph of the UI, so that a canvas
/// draws in as few calls as possible. Regions are packed in shelves and never freed.
class TextureAtlas {
public:
    /// Makes an empty (transparent) atlas of `size` x `size` pixels.
    explicit TextureAtlas(int size = 2048);

    /// Reserves a `width` x `height` region with a one-pixel gap; nullopt when the atlas is full.
    std::optional<AtlasRect> Allocate(int width, int height);
    /// Copies RGBA pixels (rows top first) into `rect` and marks the region for upload.
    void Write(const AtlasRect& rect, const uint8_t* rgba);
    /// Texture coordinates (u0, v0, u1, v1) of a pixel rectangle.
    glm::vec4 Uv(const AtlasRect& rect) const;

    /// Side length in pixels.
    int Size() const { return _size; }
    /// The pixel buffer, rows top first.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    /// Increases whenever pixels change; a backend re-uploads when it has an older value.
    uint64_t Version() const { return _version; }
    /// Rows [first, last) changed since ClearDirty; empty when first >= last.
    int DirtyFirstRow() const { return _dirtyFirst; }
    /// End of the changed rows.
    int DirtyLastRow() const { return _dirtyLast; }
    /// Called by the backend after an upload.
    void ClearDirty();
    /// Frees every rectangle and clears the pixels (the whole texture is uploaded again).
    void Reset();

private:
    int _size;
    std::vector<uint8_t> _pixels;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    uint64_t _version = 1;
    int _dirtyFirst = 0;
    int _dirtyLast = 0;
};

}  // namespace eng
