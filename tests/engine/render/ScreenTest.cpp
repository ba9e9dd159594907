/*
 * Covers the screen's safe area, named material properties and atlas packing, each on its own. The
 * screen's state is static, so its test resets it before and after.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureAtlas.h"

TEST(ScreenModel, SafeAreaInsetsFromEachEdge) {
    eng::Screen::Reset();
    eng::Screen::SetSize(1080, 2400);
    EXPECT_EQ(eng::Screen::SafeArea(), (eng::ScreenRect{0, 0, 1080, 2400}));
    ASSERT_TRUE(eng::Screen::SetSafeAreaInsets("0,100,0,0"));
    EXPECT_EQ(eng::Screen::SafeArea(), (eng::ScreenRect{0, 0, 1080, 2300}));
    // In turn: too few numbers, no numbers, a negative inset, two insets whose sum of 1200 exceeds
    // the width of 1080, and trailing text after a number.
    for (const char* bad : {"1,2,3", "a,b,c,d", "-1,0,0,0", "600,0,600,0", "0,0,0,0x"}) {
        EXPECT_FALSE(eng::Screen::SetSafeAreaInsets(bad)) << bad;
    }
    eng::Screen::Reset();
}

TEST(MaterialProperties, NamedColoursAndFloats) {
    eng::Material material("Dissolve");
    EXPECT_TRUE(material.HasProperty("_Bang_Value"));
    EXPECT_FALSE(material.HasProperty("_Arc1"));
    material.SetColor("_EmissionColor", {1, 0, 0, 1});
    material.SetColor("_Emission", {1, 0, 0, 1});
    material.SetFloat("_Arc1", 90.0f);
    EXPECT_TRUE(material.HasProperty("_Arc1"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Arc1"), 90.0f);
    const auto copy = material.Clone();
    copy->SetColor({0, 0, 1, 1});
    // Recolouring the clone must not reach its source, which still has the default white; the
    // emission set before cloning is carried over.
    EXPECT_EQ(material.GetColor(), glm::vec4(1.0f));
    EXPECT_EQ(copy->GetColor("_Emission"), glm::vec4(1, 0, 0, 1));
}

TEST(Atlas, ShelvesFillUntilFull) {
    eng::TextureAtlas atlas(64);
    int count = 0;
    while (atlas.Allocate(15, 15)) ++count;
    EXPECT_EQ(count, 16);  // 4 x 4 with the one-pixel gaps
    // Wider than the whole 64-pixel atlas.
    EXPECT_FALSE(atlas.Allocate(70, 1));
}
