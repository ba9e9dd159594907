/*
 * Turns a colour function into a registered sprite. Each pixel averages a grid of sample points,
 * is clamped to 0..1 and stored as bytes, and the finished buffer goes to the shared
 * SpriteLibrary, whose result is returned.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace eng {

const Sprite* SpritePainter::Paint(const std::string& name, int width, int height, const Painter& painter,
                                   int samples, glm::vec4 border) {
    // At least one sample is taken, which keeps the divisions below from dividing by zero.
    samples = std::max(1, samples);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            glm::vec4 sum(0.0f);
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of the pixel's sub-cells: with a width of 4 and 2
                    // samples, the first x is 0.25 / 4 * 2 - 1 = -0.875. The y line flips the sign
                    // because rows run downwards.
                    const float x = ((px + (sx + 0.5f) / samples) / width) * 2.0f - 1.0f;
                    const float y = 1.0f - ((py + (sy + 0.5f) / samples) / height) * 2.0f;
                    sum += painter(x, y);
                }
            }
            sum /= static_cast<float>(samples * samples);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(py) * width + px) * 4];
            for (int c = 0; c < 4; ++c)
                p[c] = static_cast<std::uint8_t>(std::clamp(sum[c], 0.0f, 1.0f) * 255.0f);
        }
    }
    return SpriteLibrary::Instance().Register(name, width, height, rgba, border);
}

}  // namespace eng
