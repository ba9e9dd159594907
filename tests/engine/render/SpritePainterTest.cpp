#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace eng {
namespace {

// The alpha of pixel (px, py) of a sprite, rows top first.
int AlphaAt(const Sprite& sprite, int px, int py) {
    TextureAtlas& atlas = SpriteLibrary::Instance().Atlas();
    const std::size_t index =
        (static_cast<std::size_t>(sprite.Rect.Y + py) * atlas.Size() + sprite.Rect.X + px) * 4 + 3;
    return atlas.Pixels()[index];
}

TEST(SpritePainter, PointsMapOntoTheSquareWithYUpAndEdgesAreSampled) {
    // Opaque on the left half and in the top row's band: y up means the top rows are y near 1.
    const Sprite* sprite = SpritePainter::Paint("painter-test-halves", 4, 4, [](float x, float y) {
        return glm::vec4(1.0f, 1.0f, 1.0f, x < 0.0f || y > 0.5f ? 1.0f : 0.0f);
    });
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Rect.Width, 4);
    EXPECT_EQ(AlphaAt(*sprite, 0, 3), 255);  // bottom left
    EXPECT_EQ(AlphaAt(*sprite, 3, 3), 0);    // bottom right
    EXPECT_EQ(AlphaAt(*sprite, 3, 0), 255);  // top right: inside the top band

    // One pixel across an edge at x = 0: two of its four points fall on each side.
    const Sprite* edge = SpritePainter::Paint("painter-test-edge", 1, 1, [](float x, float) {
        return glm::vec4(1.0f, 1.0f, 1.0f, x < 0.0f ? 1.0f : 0.0f);
    });
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(AlphaAt(*edge, 0, 0), 127);
    // One point a pixel gives no blend.
    const Sprite* hard = SpritePainter::Paint(
        "painter-test-hard", 1, 1,
        [](float x, float) { return glm::vec4(1.0f, 1.0f, 1.0f, x <= 0.0f ? 1.0f : 0.0f); }, 1);
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(AlphaAt(*hard, 0, 0), 255);
}

}  // namespace
}  // namespace eng
