/*
 * Fills vertex batches from images and labels and checks the geometry, colours and number of quads
 * that come out. Most tests build a canvas, force a layout pass so that rectangles have their
 * final sizes, and then call Populate on one element; the pass tests go through the whole UI
 * system instead. Each quad is four vertices, so vertex counts stand for quads. The label tests
 * also watch the shared glyph atlas, whose version counter shows how often it was written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCloner.h"
#include "engine/ui/UiFactory.h"
#include "support/UiTestApp.h"

namespace {

// Returns (min x, min y, max x, max y) over the batch. An empty batch leaves the inverted start
// values of 1e9 and -1e9, so emptiness is tested on the vertices instead.
glm::vec4 Bounds(const eng::UiBatch& batch) {
    glm::vec4 b(1e9f, 1e9f, -1e9f, -1e9f);
    for (const auto& v : batch.Vertices()) {
        b.x = std::min(b.x, v.Position.x), b.y = std::min(b.y, v.Position.y);
        b.z = std::max(b.z, v.Position.x), b.w = std::max(b.w, v.Position.y);
    }
    return b;
}

}  // namespace

TEST(ImageFill, FilledImagesDrawTheShownPart) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::Image* image =
        eng::UiFactory::CreateImage("Bar", &canvas->GetTransform(), "", glm::vec4(1.0f), {400, 100});
    image->GetRectTransform().SetAnchors({0, 0}, {0, 0});
    image->GetRectTransform().SetPivot({0, 0});
    image->Type = eng::ImageType::Filled;
    image->Method = eng::FillMethod::Horizontal;
    // With anchors and pivot at the lower-left corner the image spans (0, 0) to (400, 100), so a
    // quarter fill ends at x = 100.
    image->SetFillAmount(0.25f);
    eng::Canvas::ForceUpdateCanvases();
    eng::UiBatch batch;
    image->Populate(batch, 1.0f);
    EXPECT_EQ(Bounds(batch), glm::vec4(0, 0, 100, 100));
    image->FillOrigin = 1;
    // Cleared so that the bounds cover only the new fill and not the old one as well.
    batch.Clear();
    image->Populate(batch, 1.0f);
    EXPECT_EQ(Bounds(batch), glm::vec4(300, 0, 400, 100));
    image->Method = eng::FillMethod::Radial360;
    image->FillOrigin = 0;
    image->SetFillAmount(0.5f);
    batch.Clear();
    image->Populate(batch, 1.0f);
    const glm::vec4 half = Bounds(batch);  // clockwise from the bottom: the left half
    EXPECT_NEAR(half.z, 200.0f, 1e-3f);
    EXPECT_NEAR(half.x, 0.0f, 1e-3f);
    // An empty fill must add no vertices at all, not a quad of zero width.
    image->SetFillAmount(0.0f);
    batch.Clear();
    image->Populate(batch, 1.0f);
    EXPECT_TRUE(batch.Vertices().empty());
}

TEST(UiPass, GroupAlphaMultipliesAndZeroAlphaDrawsNothing) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    auto* group = canvas->GetGameObject().AddComponent<eng::CanvasGroup>();
    group->SetAlpha(0.5f);
    eng::UiFactory::CreateImage("A", &canvas->GetTransform(), "", {1, 1, 1, 0.5f});
    eng::Canvas::ForceUpdateCanvases();
    eng::UiBatch batch;
    eng::UiSystem::PopulateCanvases(batch);
    ASSERT_EQ(batch.Vertices().size(), 4u);
    // The top byte of a packed colour is alpha: 0.5 of the group times 0.5 of the image is 0.25,
    // and 0.25 * 255 = 63.75 rounds to 64.
    EXPECT_EQ(batch.Vertices()[0].Color >> 24, 64u);
    group->SetAlpha(0.0f);
    batch.Clear();
    eng::UiSystem::PopulateCanvases(batch);
    EXPECT_TRUE(batch.Vertices().empty());
}

TEST(UiPass, CanvasesDrawInSortingOrderInOneCall) {
    uitest::UiTestApp ui;
    // The top canvas is created first, so creation order alone would draw it first and fail the
    // test. Sorting puts the blue quad at vertices 0 to 3 and the red one, drawn over it, at 4 to
    // 7.
    eng::Canvas* top = eng::UiFactory::CreateCanvas("Top", 10);
    eng::Canvas* bottom = eng::UiFactory::CreateCanvas("Bottom", -10);
    eng::UiFactory::CreateImage("T", &top->GetTransform(), "", {1, 0, 0, 1});
    eng::UiFactory::CreateImage("B", &bottom->GetTransform(), "", {0, 0, 1, 1});
    eng::Canvas::ForceUpdateCanvases();
    eng::RenderSystem render(std::make_unique<eng::NullRenderBackend>());
    render.AddOverlay(0, [](eng::UiBatch& batch) { eng::UiSystem::PopulateCanvases(batch); });
    render.Render();
    const auto& vertices = render.LastUiBatch().Vertices();
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(vertices[0].Color, eng::UiBatch::Pack({0, 0, 1, 1}));
    EXPECT_EQ(vertices[4].Color, eng::UiBatch::Pack({1, 0, 0, 1}));
    EXPECT_EQ(render.LastDrawCalls(), 1);
}

TEST(Labels, AutoSizeFitsTheRectangleAndClonesKeepTheText) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::Label* label = eng::UiFactory::CreateLabel(
        "Price", &canvas->GetTransform(), "<color=red>12</color>/30", 80.0f, glm::vec4(1.0f), {120, 60});
    // Without wrapping, the text cannot escape into a second line, so the font size has to shrink
    // until the width fits.
    label->SetWrap(false);
    label->SetAutoSize(true, 10, 80);
    eng::Canvas::ForceUpdateCanvases();
    EXPECT_LT(label->GetRenderedFontSize(), 80.0f);
    EXPECT_GE(label->GetRenderedFontSize(), 10.0f);
    // The preferred size is measured at the label's own size of 80, not at the shrunken size it is
    // drawn with.
    const glm::vec2 preferred = label->PreferredSize();
    EXPECT_GT(preferred.x, 120.0f);  // at its own size it would not fit
    eng::GameObject* copy = eng::UiCloner::Clone(label->GetGameObject(), &canvas->GetTransform());
    EXPECT_EQ(copy->GetComponent<eng::Label>()->GetText(), "<color=red>12</color>/30");
    EXPECT_EQ(dynamic_cast<eng::RectTransform&>(copy->GetTransform()).GetSizeDelta(), glm::vec2(120, 60));
}

TEST(ImageSlicing, BorderedSpritesAreNineSlicedWithCornersKeptAtTheirSize) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    struct Case {
        const char* sprite;
        glm::vec2 size;
        eng::ImageType type;
        std::size_t quads;
        float corner;  // width and height of the bottom-left quad
    };
    // RoundedRect has 24-pixel borders; Circle has none and stays one stretched quad.
    for (const Case& c : {Case{"RoundedRect", {560, 200}, eng::ImageType::Sliced, 9, 24},
                          Case{"RoundedRect", {30, 30}, eng::ImageType::Sliced, 4, 15},
                          Case{"Circle", {560, 200}, eng::ImageType::Simple, 1, 0}}) {
        eng::Image* image =
            eng::UiFactory::CreateImage("Button", &canvas->GetTransform(), c.sprite, glm::vec4(1.0f), c.size);
        image->GetRectTransform().SetAnchors({0, 0}, {0, 0});
        image->GetRectTransform().SetPivot({0, 0});
        // The type was not set here: the factory chooses it from whether the sprite has borders.
        EXPECT_EQ(image->Type, c.type) << c.sprite;
        eng::Canvas::ForceUpdateCanvases();
        eng::UiBatch batch;
        image->Populate(batch, 1.0f);
        // At 560 x 200 the borders cut the image into 3 x 3 = 9 quads with corners of 24. At 30 x
        // 30 two borders would need 48, so each shrinks to half the side, 15; the middle row and
        // column vanish and 4 corner quads are left.
        ASSERT_EQ(batch.Vertices().size(), c.quads * 4) << c.sprite << " " << c.size.x;
        EXPECT_EQ(Bounds(batch), glm::vec4(0, 0, c.size.x, c.size.y));
        if (c.type != eng::ImageType::Sliced) continue;
        // The first quad is the bottom-left corner: the sprite's border, at most half the side.
        glm::vec2 cornerMax(0.0f);
        for (std::size_t v = 0; v < 4; ++v)
            cornerMax = glm::max(cornerMax, glm::vec2(batch.Vertices()[v].Position));
        EXPECT_NEAR(cornerMax.x, c.corner, 1e-3f);
        EXPECT_NEAR(cornerMax.y, c.corner, 1e-3f);
        image->GetGameObject().SetActive(false);
    }
}

TEST(ImageTextureRect, TheShownPartRepeatsTheSpriteAtWholeUnits) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::Image* image =
        eng::UiFactory::CreateImage("Tiles", &canvas->GetTransform(), "White", glm::vec4(1.0f), {400, 100});
    image->GetRectTransform().SetAnchors({0, 0}, {0, 0});
    image->GetRectTransform().SetPivot({0, 0});
    eng::Canvas::ForceUpdateCanvases();
    const glm::vec4 uv = image->GetSprite()->Uv;
    struct Case {
        glm::vec4 uvRect;
        std::vector<float> cutsX;  // left edges of the pieces along x, in rectangle units
        int pieces;
    };
    // The rectangle gives an offset and a number of repeats per axis. A cut falls where the sprite
    // coordinate passes a whole number: from 0.25 to 1.25 it reaches 1 after 0.75 of the width,
    // 0.75 * 400 = 300; from -0.25 to 0.75 it reaches 0 after 0.25 * 400 = 100. Pieces multiply
    // across the axes, so one cut on each gives 2 * 2 = 4.
    const Case cases[] = {
        {{0, 0, 1, 1}, {0}, 1},
        {{0.25f, 0, 1, 1}, {0, 300}, 2},    // scrolled by a quarter: cut where the sprite wraps
        {{0, 0, 2, 1}, {0, 200}, 2},        // twice across
        {{0.5f, 0.5f, 1, 1}, {0, 200}, 4},  // both axes wrap
        {{-0.25f, 0, 1, 1}, {0, 100}, 2},   // negative offsets wrap too
    };
    for (const Case& c : cases) {
        image->SetUvRect(c.uvRect);
        eng::UiBatch batch;
        image->Populate(batch, 1.0f);
        ASSERT_EQ(batch.Vertices().size(), static_cast<size_t>(c.pieces) * 4) << c.uvRect.x;
        std::vector<float> lefts;
        for (size_t q = 0; q < batch.Vertices().size(); q += 4) {
            const float left = batch.Vertices()[q].Position.x;
            // Pieces stacked along y share a left edge, so each edge is kept once: the four-piece
            // case has just two.
            if (std::find(lefts.begin(), lefts.end(), left) == lefts.end()) lefts.push_back(left);
            for (size_t k = 0; k < 4; ++k) {
                // The sprite is only one region of a shared atlas, so a coordinate past its edge
                // would show a neighbour. Min and max are taken because the region's corners may
                // be stored in either order.
                const glm::vec2 t = batch.Vertices()[q + k].Uv;
                // Every piece samples inside the sprite's own part of the atlas.
                EXPECT_GE(t.x, std::min(uv.x, uv.z) - 1e-6f);
                EXPECT_LE(t.x, std::max(uv.x, uv.z) + 1e-6f);
                EXPECT_GE(t.y, std::min(uv.y, uv.w) - 1e-6f);
                EXPECT_LE(t.y, std::max(uv.y, uv.w) + 1e-6f);
            }
        }
        std::sort(lefts.begin(), lefts.end());
        EXPECT_EQ(lefts, c.cutsX) << c.uvRect.x << "," << c.uvRect.z;
    }
}

// A large title growing in under a pop-up's tween rasterises its glyphs at a few sizes, not at every pixel
// size it passes: the shared atlas keeps room for the text shown after it.
TEST(Labels, AGrowingLabelRasterisesItsGlyphsAtAFewSizes) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    eng::Label* label = eng::UiFactory::CreateLabel("Title", &canvas->GetTransform(), text, 90.0f,
                                                    glm::vec4(1.0f), {8000, 200});
    label->SetWrap(false);
    eng::Canvas::ForceUpdateCanvases();
    eng::TextureAtlas& atlas = eng::SpriteLibrary::Instance().Atlas();
    // The atlas is shared and may already hold glyphs, so only the growth of the counter from here
    // on is measured.
    const std::uint64_t before = atlas.Version();
    eng::UiBatch batch;
    for (int step = 0; step <= 300; ++step) {
        const float scale = 0.25f + 0.75f * static_cast<float>(step) / 300.0f;
        label->GetTransform().SetLocalScale(glm::vec3(scale));
        // Populate is what rasterises missing glyphs; the vertices themselves are not needed and
        // are thrown away.
        label->Populate(batch, 1.0f);
        batch.Clear();
    }
    // One atlas write per glyph and raster size: at most the nine quarter-octave steps from a quarter to
    // one (a growth to twice that size, as on a large screen, costs only four more).
    const std::uint64_t writes = atlas.Version() - before;
    EXPECT_GT(writes, 0u);
    // 62 characters times 9 sizes allow 558 writes. Rasterising at every whole pixel size from 23
    // to 90 would take 68 sizes, or 4216 writes.
    EXPECT_LE(writes, text.size() * 9);
    // At rest the glyphs are drawn, none dropped for want of room.
    label->GetTransform().SetLocalScale(glm::vec3(1.0f));
    label->Populate(batch, 1.0f);
    EXPECT_EQ(batch.Vertices().size(), text.size() * 4);
}
