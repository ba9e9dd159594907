/*
 * Checks which sector a pixel falls in, the colours painted from that, and the stencil material of
 * the inverted mask.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "frame/visuals/CircleColorizer.h"
#include "frame/visuals/InvertedMask.h"

TEST(CircleColorizer, PixelsTakeTheColourOfTheirSector) {
    EXPECT_EQ(CircleColorizer::SectorOf(3, 1, 4, 4, 4), 0);  // 45 degrees
    // From the centre (2, 2), with row 1 above it, this pixel lies at (-2, 1). 153.4 / 90 puts it
    // in sector 1.
    EXPECT_EQ(CircleColorizer::SectorOf(0, 1, 4, 4, 4), 1);  // 153.4 degrees
    auto pixels = CircleColorizer::Paint(4, 4, {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}});
    // Rows follow one another, four bytes a pixel: (3, 1) starts at byte 28.
    auto at = [&](int x, int y) { return &pixels[(y * 4 + x) * 4]; };
    EXPECT_EQ(at(3, 1)[0], 255);
    EXPECT_EQ(at(0, 1)[1], 255);
}

TEST(InvertedMask, MakesOneDerivedMaterialWithNotEqualStencil) {
    InvertedMask mask;
    auto first = mask.MaterialForRendering();
    auto second = mask.MaterialForRendering();
    EXPECT_EQ(first, second);
    EXPECT_FLOAT_EQ(first->GetFloat("_StencilComp"), 6.0f);
}
