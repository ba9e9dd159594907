/*
 * Checks, with numbers worked out by hand, how anchors, pivot, offset and size become a rectangle
 * on screen, and how position and anchored position follow each other. Each test starts an
 * application, creates a canvas and forces a canvas update, so the root has its size before
 * children are placed in it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/UiTestApp.h"

TEST(RectTransformLayout, AnchorsPivotAndSizeGiveTheRectangle) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::Canvas::ForceUpdateCanvases();
    auto& root = canvas->GetRectTransform();
    EXPECT_EQ(root.GetSize(), glm::vec2(1080, 1920));
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);

    eng::RectTransform* bar = eng::UiFactory::CreateRect("TopBar", &root);
    // The anchors span the parent's top edge, so the width is 1080 - 40 = 1040, from x = 20 to
    // 1060. The pivot is the top edge, 20 below 1920, so y runs from 1900 down to 1700.
    eng::UiFactory::Place(*bar, {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 200});
    EXPECT_EQ(bar->GetSize(), glm::vec2(1040, 200));
    const auto corners = bar->GetWorldCorners();
    EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(20, 1700));  // bottom-left in screen pixels
    EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(1060, 1900));
    EXPECT_TRUE(bar->ContainsScreenPoint({540, 1800}));
    EXPECT_FALSE(bar->ContainsScreenPoint({540, 1600}));
}

TEST(RectTransformLayout, MovingTheTransformMovesTheAnchoredPosition) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::Canvas::ForceUpdateCanvases();
    eng::RectTransform* box = eng::UiFactory::CreateRect("Box", &canvas->GetTransform());
    // With both anchors in the bottom-left corner and a scale of one, anchored and screen position
    // are the same numbers.
    box->SetAnchors({0, 0}, {0, 0});
    box->SetAnchoredPosition({100, 100});
    EXPECT_EQ(glm::vec2(box->GetPosition()), glm::vec2(100, 100));
    box->SetPosition({300, 400, 0});
    EXPECT_EQ(box->GetAnchoredPosition(), glm::vec2(300, 400));
}

TEST(RectTransformLayout, AParentResizeKeepsTheAnchoredPosition) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::Canvas::ForceUpdateCanvases();
    eng::RectTransform* box = eng::UiFactory::CreateRect("Box", &canvas->GetTransform());
    box->SetAnchors({1, 1}, {1, 1});
    box->SetAnchoredPosition({-50, -50});
    eng::Screen::SetSize(2160, 3840);  // same aspect: the canvas keeps its units and doubles its scale
    eng::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(box->GetAnchoredPosition(), glm::vec2(-50, -50));
    // In canvas units the box is at (1080 - 50, 1920 - 50) = (1030, 1870); the scale of 2 gives
    // these pixels.
    EXPECT_EQ(glm::vec2(box->GetPosition()), glm::vec2(2060, 3740));
    eng::Screen::Reset();
}
