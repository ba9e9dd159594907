/*
 * Follows text from markup to placed glyphs: Parse splits it into styled runs, DecodeUtf8 turns
 * bytes into code points, and Build lays out quads with glyphs from a FontLibrary. That library
 * packs its glyphs into a TextureAtlas it is given, so the atlas has to outlive it. The last test
 * lets sprites and glyphs share one small atlas and overfills it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureAtlas.h"

namespace {

// Narrows each code point to a single byte, which is right only below 128; the runs compared here
// are plain ASCII.
std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) out.push_back(static_cast<char>(c));
    return out;
}

}  // namespace

TEST(TextLayoutParse, TagsBecomeRunsAndUnknownTagsStayText) {
    struct Case {
        const char* Text;
        std::vector<std::string> Runs;
    };
    // A recognised tag ends the current run and disappears. A tag with an unknown name or an
    // unusable value stays in the text along with its closing tag, and does not split the run.
    const Case cases[] = {
        {"plain", {"plain"}},
        {"<color=red>12</color>/<color=white>30</color>", {"12", "/", "30"}},
        {"<b>bold</b> and <i>it</i>", {"bold", " and ", "it"}},
        {"<size=40>Big</size>small", {"Big", "small"}},
        {"<blink>x</blink>", {"<blink>x</blink>"}},
        {"<color=nocolour>x</color>", {"<color=nocolour>x</color>"}},
        {"a < b", {"a < b"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> runs;
        for (const auto& run : eng::TextLayout::Parse(c.Text, {})) runs.push_back(Utf8(run.Text));
        EXPECT_EQ(runs, c.Runs) << c.Text;
    }
}

TEST(TextLayoutParse, RunsCarryTheirLook) {
    eng::TextSettings settings;
    settings.FontSize = 30;
    // The alpha 80 is hexadecimal, 128 of 255. A percentage scales the size in the settings: 150%
    // of 30 is 45. Nested tags add up, so B is both bold and enlarged, and neighbouring tags leave
    // no empty runs between them.
    const auto runs =
        eng::TextLayout::Parse("<color=#FF000080>r</color><b><size=150%>B</size></b>", settings);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Color, glm::vec4(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(runs[1].Style, eng::FontStyle::Bold);
    EXPECT_FLOAT_EQ(runs[1].Size, 45.0f);
}

TEST(TextLayoutParse, RichTextOffShowsTagsAsWritten) {
    eng::TextSettings settings;
    settings.RichText = false;
    const auto runs = eng::TextLayout::Parse("<b>x</b>", settings);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(Utf8(runs[0].Text), "<b>x</b>");
}

TEST(TextLayoutParse, Utf8DecodesAndReplacesBrokenBytes) {
    EXPECT_EQ(eng::TextLayout::DecodeUtf8("\xC3\xA9"), std::u32string(U"\u00E9"));
    EXPECT_EQ(eng::TextLayout::DecodeUtf8("a\xFF"), std::u32string(U"a\uFFFD"));
    // These are the first two bytes of a three-byte sequence that is cut short. Each byte gets its
    // own replacement character, so two come out, not one.
    EXPECT_EQ(eng::TextLayout::DecodeUtf8("\xE2\x82"), std::u32string(U"\uFFFD\uFFFD"));
}

TEST(TextLayoutBuild, WrapsAtTheWidthAndAligns) {
    eng::TextureAtlas atlas(1024);
    eng::FontLibrary fonts(atlas);
    ASSERT_TRUE(fonts.Available());
    eng::TextSettings settings;
    settings.FontSize = 20;
    settings.Alignment = eng::TextAnchor::UpperLeft;
    const auto one = eng::TextLayout::Build("word word word", settings, {1000, 100}, fonts);
    const auto wrapped = eng::TextLayout::Build("word word word", settings, {60, 100}, fonts);
    // A height above 2.5 times that of one line needs three lines, one per word.
    EXPECT_GT(wrapped.Height, one.Height * 2.5f);
    EXPECT_LE(wrapped.Width, 60.0f);
    settings.Alignment = eng::TextAnchor::MiddleRight;
    const auto right = eng::TextLayout::Build("word", settings, {500, 100}, fonts);
    ASSERT_FALSE(right.Quads.empty());
    // The tolerance allows for a gap between the last glyph's quad and the end of its line.
    EXPECT_NEAR(right.Quads.back().Max.x, 500.0f, 3.0f);
}

// An atlas full of glyphs of sizes no longer shown starts afresh: the sprites sharing it keep their
// pixels (those packed before any glyph keep their places too), and text asked for later still draws.
TEST(FontLibraryRoom, AFullAtlasDropsItsGlyphsAndKeepsItsSprites) {
    eng::SpriteLibrary sprites(256);
    const eng::Sprite* early = sprites.Register("early", 8, 8, std::vector<uint8_t>(8 * 8 * 4, 200));
    ASSERT_NE(early, nullptr);
    // A copy, because early points at the live sprite, whose Rect would show the new place if
    // packing moved it.
    const eng::AtlasRect earlyRect = early->Rect;
    eng::FontLibrary fonts(sprites.Atlas());
    ASSERT_TRUE(fonts.Available());
    // Links the two owners of the shared atlas: the font library asks for room through this
    // callback and the sprite library does the repacking. It captures sprites by reference;
    // sprites is declared first and so destroyed after fonts.
    fonts.MakeRoom = [&] { sprites.CompactDroppingGlyphs(); };
    // Puts a glyph between the two sprites, so late is not packed before any glyph. Only its
    // pixels are checked below, not its place.
    fonts.GetGlyph(U'A', 40, eng::FontStyle::Regular);
    const eng::Sprite* late = sprites.Register("late", 16, 16, std::vector<uint8_t>(16 * 16 * 4, 90));
    ASSERT_NE(late, nullptr);

    // Many sizes of a long text: far more than 256 x 256 holds at once.
    for (int size = 20; size <= 60; size += 2)
        for (char32_t c = U'A'; c <= U'Z'; ++c) fonts.GetGlyph(c, size, eng::FontStyle::Regular);
    // The loops ask for 21 sizes of 26 letters, 546 glyphs. A generation above 0 shows that the
    // glyphs were dropped at least once on the way.
    EXPECT_GT(fonts.Generation(), 0);
    const eng::Glyph& last = fonts.GetGlyph(U'Z', 60, eng::FontStyle::Regular);
    EXPECT_TRUE(last.Valid);
    EXPECT_EQ(last.Generation, fonts.Generation());

    // Reads the first byte of the sprite's first pixel at its current Rect, so it finds the sprite
    // even after a move. The fill values 200 and 90 tell the two sprites apart.
    const auto pixel = [&](const eng::Sprite& sprite) {
        const auto& atlas = sprites.Atlas();
        return atlas.Pixels()[(static_cast<size_t>(sprite.Rect.Y) * atlas.Size() + sprite.Rect.X) * 4];
    };
    EXPECT_EQ(early->Rect.X, earlyRect.X);
    EXPECT_EQ(early->Rect.Y, earlyRect.Y);
    EXPECT_EQ(pixel(*early), 200);
    EXPECT_EQ(pixel(*late), 90);
    // Sprite pointers handed out earlier have to survive the repacking.
    EXPECT_EQ(sprites.Get("late"), late);
}
