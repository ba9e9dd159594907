/*
 * Packs rectangles left to right in rows, called shelves, of one square RGBA pixel buffer in
 * memory. A caller gets a place from Allocate, fills it with Write and turns it into texture
 * coordinates with Uv. The range of changed rows and a version number tell a renderer what to
 * upload.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>

namespace eng {

TextureAtlas::TextureAtlas(int size) : _size(size), _pixels(static_cast<size_t>(size) * size * 4, 0) {
    _dirtyLast = size;
}

std::optional<AtlasRect> TextureAtlas::Allocate(int width, int height) {
    const int gap = 1;
    if (width <= 0 || height <= 0 || width + gap > _size || height + gap > _size) return std::nullopt;
    // Closes the shelf and opens one below it. At size 256, regions of 100x20 and 100x30 land at
    // (0,0) and (101,0); a third of 100x10 would end at 303, so it goes to (0,31).
    if (_shelfX + width + gap > _size) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + height + gap > _size) return std::nullopt;
    AtlasRect rect{_shelfX, _shelfY, width, height};
    _shelfX += width + gap;
    _shelfHeight = std::max(_shelfHeight, height + gap);
    return rect;
}

void TextureAtlas::Write(const AtlasRect& rect, const uint8_t* rgba) {
    for (int row = 0; row < rect.Height; ++row) {
        std::memcpy(&_pixels[(static_cast<size_t>(rect.Y + row) * _size + rect.X) * 4],
                    rgba + static_cast<size_t>(row) * rect.Width * 4, static_cast<size_t>(rect.Width) * 4);
    }
    // An empty range is replaced, not merged: after ClearDirty it is 0 to 0, and taking the
    // minimum would stretch the upload up to row 0.
    if (_dirtyFirst >= _dirtyLast) {
        _dirtyFirst = rect.Y;
        _dirtyLast = rect.Y + rect.Height;
    } else {
        _dirtyFirst = std::min(_dirtyFirst, rect.Y);
        _dirtyLast = std::max(_dirtyLast, rect.Y + rect.Height);
    }
    ++_version;
}

glm::vec4 TextureAtlas::Uv(const AtlasRect& rect) const {
    const float s = static_cast<float>(_size);
    return {rect.X / s, rect.Y / s, (rect.X + rect.Width) / s, (rect.Y + rect.Height) / s};
}

void TextureAtlas::Reset() {
    std::fill(_pixels.begin(), _pixels.end(), std::uint8_t{0});
    _shelfX = 0;
    _shelfY = 0;
    _shelfHeight = 0;
    _dirtyFirst = 0;
    _dirtyLast = _size;
    ++_version;
}

void TextureAtlas::ClearDirty() {
    _dirtyFirst = 0;
    _dirtyLast = 0;
}

}  // namespace eng
