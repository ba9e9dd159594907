/*
 * Writes an RGBA8 image, top row first, to a PNG file through libpng, and reports any failure as
 * false.
 */
#include "engine/render/PngWriter.h"

#include <png.h>

#include <cstdio>

namespace eng {

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Widening to size_t first keeps the product from overflowing int on large images.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) {
        // libpng takes non-const row pointers, though writing only reads the pixels.
        rows[y] = const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * width * 4);
    }
    bool ok = false;
    // libpng reports errors by jumping back here with a non-zero value, which skips the block and
    // leaves ok false.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    // fclose comes first so that the file is closed after an error too; a failed final flush also
    // counts as failure.
    ok = (std::fclose(file) == 0) && ok;
    return ok;
}

}  // namespace eng
