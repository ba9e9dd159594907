/*
 * Draws one random colour for each sector, fills a pixel buffer by the angle of each pixel, and
 * registers it as the sprite the object's image shows. The corners of the rectangle are coloured
 * too.
 */
#include "frame/visuals/CircleColorizer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/color_space.hpp>

#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

int CircleColorizer::SectorOf(int x, int y, int width, int height, int sectors) {
    const int halfW = width / 2;
    const int halfH = height / 2;
    // halfH - y makes smaller rows count as up. In 256 x 256 with 8 sectors, pixel (64, 32) lies
    // at about 124 degrees, so in sector 2.
    float angle =
        std::atan2(static_cast<float>(halfH - y), static_cast<float>(x - halfW)) * 180.0f / 3.14159265f;
    // atan2 gives -180 to 180; this turns -90 into 270.
    if (angle < 0) angle += 360.0f;
    return static_cast<int>(angle / (360.0f / static_cast<float>(sectors)));
}

std::vector<std::uint8_t> CircleColorizer::Paint(int width, int height,
                                                 const std::vector<glm::vec4>& colors) {
    // Needs at least one colour, which Start ensures by returning early for a count below 1.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    const int sectors = static_cast<int>(colors.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Caps an angle rounded up to 360, whose index would be one past the last colour.
            const int sector = std::min(SectorOf(x, y, width, height, sectors), sectors - 1);
            const glm::vec4& c = colors[static_cast<std::size_t>(sector)];
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
            for (int k = 0; k < 4; ++k)
                p[k] = static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
        }
    }
    return pixels;
}

void CircleColorizer::Start() {
    if (sectorCount < 1 || textureWidth < 1 || textureHeight < 1) return;
    std::vector<glm::vec4> colors;
    for (int i = 0; i < sectorCount; ++i) {
        // Any hue, saturation and value; opaque.
        const glm::vec3 hsv(eng::Random::Value() * 360.0f, eng::Random::Value(), eng::Random::Value());
        colors.emplace_back(glm::rgbColor(hsv), 1.0f);
    }
    const auto* sprite = eng::SpriteLibrary::Instance().Register(circleTexture, textureWidth, textureHeight,
                                                                 Paint(textureWidth, textureHeight, colors));
    if (auto* image = GetComponent<eng::Image>(); image && sprite) image->SetSprite(sprite);
}
