#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace eng {

struct Sprite;
class TextureAtlas;

/// A texture whose pixels the CPU can read and write: RGBA8, rows from the top.
class Texture2D {
public:
    /// A texture of `width` x `height` (negative sizes are taken as 0), all transparent black.
    Texture2D(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The pixel at (x, y), each channel 0..255; outside the texture: transparent black.
    glm::u8vec4 GetPixel(int x, int y) const;
    /// Sets the pixel at (x, y); outside the texture nothing changes.
    void SetPixel(int x, int y, glm::u8vec4 rgba);
    /// RGBA8 bytes, row after row from the top.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

    /// A readable copy of `rect` of the atlas (its width and height, read from its top-left corner).
    static std::unique_ptr<Texture2D> CopyFrom(const TextureAtlas& atlas, int x, int y, int width,
                                               int height);
    /// The texture's centre part of the aspect `newWidth` : `newHeight`, scaled to that size by
    /// picking the nearest pixel (point filtering). A size below 1 gives an empty texture.
    std::unique_ptr<Texture2D> CropAndScale(int newWidth, int newHeight) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace eng
