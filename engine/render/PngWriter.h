#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// Writes RGBA8 images as PNG files through libpng.
class PngWriter {
public:
    /// Writes `rgba` (width*height*4 bytes, first row on top) to `path`; returns false and
    /// logs nothing when the file cannot be written (the caller reports).
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace eng
