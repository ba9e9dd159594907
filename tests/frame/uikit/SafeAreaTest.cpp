/*
 * Checks how a safe rectangle in pixels becomes anchors as fractions of the screen, and how a
 * layout component takes them over. SafeArea keeps its anchors and last inputs in static state,
 * which Refresh updates and SafeAreaLayout reads.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/uikit/SafeArea.h"
#include "frame/uikit/SafeAreaLayout.h"

namespace {

// Both classes hold static state, so it is reset before and after each test. Otherwise one test's
// screen size or anchors would leak into the next.
struct SafeAreaFixture : ::testing::Test {
    void SetUp() override {
        SafeArea::Reset();
        eng::Screen::Reset();
    }
    void TearDown() override {
        SafeArea::Reset();
        eng::Screen::Reset();
    }
};

}  // namespace

// Refresh without arguments takes its values from Screen, so size and area are set first. The top
// anchor is 2300 / 2400, about 0.958; the bottom one is one pixel, 1 / 2400, although the area
// starts at 0.
TEST_F(SafeAreaFixture, TallPhoneWithBottomBarGivesAnchors) {
    eng::Screen::SetSize(1080, 2400);
    eng::Screen::SetSafeArea({0, 0, 1080, 2300});
    SafeArea::Refresh();
    EXPECT_FLOAT_EQ(SafeArea::AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(SafeArea::AnchorMin().y, 1.0f / 2400.0f);
    EXPECT_FLOAT_EQ(SafeArea::AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(SafeArea::AnchorMax().y, 2300.0f / 2400.0f);
    EXPECT_EQ(SafeArea::LastScreenSize(), glm::ivec2(1080, 2400));
}

TEST_F(SafeAreaFixture, SameValuesAreNotComputedAgainAndBadOnesKeepAnchors) {
    SafeArea::Refresh({0, 0, 1080, 2300}, {1080, 2400}, 1);
    const glm::vec2 max = SafeArea::AnchorMax();
    SafeArea::Refresh({0, 0, 1080, 2300}, {1080, 2400}, 1);
    EXPECT_EQ(SafeArea::AnchorMax(), max);
    // -10 / 1080 would give an anchor below 0. The old anchors stay, yet the input is stored as
    // the last one seen.
    SafeArea::Refresh({-10, 0, 1080, 2300}, {1080, 2400}, 1);  // negative anchor: kept
    EXPECT_EQ(SafeArea::AnchorMax(), max);
    EXPECT_FLOAT_EQ(SafeArea::LastSafeArea().X, -10.0f);  // still remembered
    SafeArea::Refresh({0, 0, 0, 0}, {0, 0}, 1);           // no screen: kept
    EXPECT_EQ(SafeArea::AnchorMax(), max);
}

TEST_F(SafeAreaFixture, LayoutTakesTheAnchorsOfTheLastRefreshWhenItWakes) {
    eng::Application app(eng::Application::HeadlessOptions());
    app.Boot();
    SafeArea::Refresh({0, 0, 1080, 2300}, {1080, 2400}, 1);
    // The layout must read the stored anchors and not the screen: 2300 / 2400 belongs to the
    // portrait size, which Screen no longer reports.
    eng::Screen::SetSize(2400, 1080);  // turned after the refresh
    eng::RectTransform* rect = eng::UiFactory::CreateRect("Safe", nullptr);
    rect->GetGameObject().AddComponent<SafeAreaLayout>();
    EXPECT_FLOAT_EQ(rect->GetAnchorMax().y, 2300.0f / 2400.0f);
    EXPECT_FLOAT_EQ(rect->GetAnchorMin().y, 1.0f / 2400.0f);
}
