/*
 * Keeps an RGBA8 image in memory with bounds-checked pixel access, and builds new images from it
 * or from the atlas. Both builders start from a transparent texture and fill it through SetPixel,
 * so whatever they skip stays transparent. The caller owns the texture they return.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/render/TextureAtlas.h"

namespace eng {

// The buffer is sized from the clamped members, which works because _width and _height are
// declared before _pixels.
Texture2D::Texture2D(int width, int height)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0) {}

glm::u8vec4 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return glm::u8vec4(0);
    const std::size_t at = (static_cast<std::size_t>(y) * _width + x) * 4;
    return {_pixels[at], _pixels[at + 1], _pixels[at + 2], _pixels[at + 3]};
}

void Texture2D::SetPixel(int x, int y, glm::u8vec4 rgba) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const std::size_t at = (static_cast<std::size_t>(y) * _width + x) * 4;
    for (int c = 0; c < 4; ++c) _pixels[at + c] = rgba[c];
}

std::unique_ptr<Texture2D> Texture2D::CopyFrom(const TextureAtlas& atlas, int x, int y, int width,
                                               int height) {
    auto copy = std::make_unique<Texture2D>(width, height);
    const int size = atlas.Size();
    const std::vector<std::uint8_t>& source = atlas.Pixels();
    // The loops use the copy's clamped size, so a negative width or height copies nothing.
    for (int row = 0; row < copy->_height; ++row) {
        for (int column = 0; column < copy->_width; ++column) {
            const int sx = x + column, sy = y + row;
            // Parts of the rectangle beyond the atlas are left transparent.
            if (sx < 0 || sy < 0 || sx >= size || sy >= size) continue;
            const std::size_t at = (static_cast<std::size_t>(sy) * size + sx) * 4;
            if (at + 3 >= source.size()) continue;
            copy->SetPixel(column, row, {source[at], source[at + 1], source[at + 2], source[at + 3]});
        }
    }
    return copy;
}

std::unique_ptr<Texture2D> Texture2D::CropAndScale(int newWidth, int newHeight) const {
    if (newWidth < 1 || newHeight < 1) return std::make_unique<Texture2D>(0, 0);
    auto result = std::make_unique<Texture2D>(newWidth, newHeight);
    if (_width < 1 || _height < 1) return result;
    const float aspect = static_cast<float>(newWidth) / static_cast<float>(newHeight);
    int cropX = 0, cropY = 0, cropWidth = _width, cropHeight = _height;
    // The source is wider than the target shape, so the sides are cut; otherwise the top and
    // bottom are. For 200 x 100 scaled to 50 x 50, the crop is 100 wide and starts at x = 50.
    if (aspect * static_cast<float>(_height) < static_cast<float>(_width)) {
        cropWidth = std::max(1, static_cast<int>(aspect * static_cast<float>(_height)));
        cropX = (_width - cropWidth) / 2;
    } else {
        cropHeight = std::max(1, static_cast<int>(static_cast<float>(_width) / aspect));
        cropY = (_height - cropHeight) / 2;
    }
    // Point filtering: each target pixel takes the crop pixel under its centre.
    for (int y = 0; y < newHeight; ++y) {
        const int sy =
            cropY + std::min(cropHeight - 1, static_cast<int>((y + 0.5f) * cropHeight / newHeight));
        for (int x = 0; x < newWidth; ++x) {
            // Shrinking a crop of 4 to 2 reads pixels 1 and 3. The min keeps a rounded-up product
            // inside the crop.
            const int sx =
                cropX + std::min(cropWidth - 1, static_cast<int>((x + 0.5f) * cropWidth / newWidth));
            result->SetPixel(x, y, GetPixel(sx, sy));
        }
    }
    return result;
}

}  // namespace eng
