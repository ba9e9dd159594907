/*
 * Checks that the scroller moves an image's texture rectangle by speed times time and wraps the
 * offset, while width and height stay as set. After 1 s, 0.3 gives x = 0.3, and -0.1 gives y =
 * -0.1 + 1 = 0.9.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "frame/visuals/BackgroundScroller.h"
#include "support/UiTestApp.h"

TEST(BackgroundScroller, MovesTheTextureRectangleBySpeedTimesTimeAndKeepsItsSize) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::Image* image = eng::UiFactory::CreateImage("Sky", &canvas->GetTransform(), "White", glm::vec4(1.0f));
    image->SetUvRect({0.0f, 0.0f, 2.0f, 1.0f});
    auto* scroller = image->GetGameObject().AddComponent<BackgroundScroller>();
    scroller->_img = image;
    scroller->_x = 0.3f;
    scroller->_y = -0.1f;
    ui.RunSeconds(1.0);
    const glm::vec4 moved = image->GetUvRect();
    EXPECT_NEAR(moved.x, 0.3f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.9f, 1e-3f) << "-0.1 shows the same as 0.9: the sprite repeats";
    EXPECT_EQ(moved.z, 2.0f);
    EXPECT_EQ(moved.w, 1.0f);
    // Switching the animation off must leave the rectangle where it is, compared exactly, and not
    // send it back to the start.
    scroller->_animate = false;
    ui.RunSeconds(1.0);
    EXPECT_EQ(image->GetUvRect(), moved);
}
