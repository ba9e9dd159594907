/*
 * Runs the coin burst frame by frame and checks how many copies hang under the target, when they
 * start to move and how often the completion callback fires. Time advances only when a test runs
 * frames, so the spawn, the first movement and the end can each be looked at separately.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/widgets/CoinsAnimator.h"
#include "support/UiTestApp.h"

namespace {

int CoinsUnder(const eng::Transform& target) {
    return static_cast<int>(target.ChildCount());
}

}  // namespace

TEST(CoinsAnimatorTest, TenCoinsInOneFrameStartingAFrameApartThenOneCompletion) {
    uitest::UiTestApp ui;
    CoinsAnimator* animator = CoinsAnimator::Create(nullptr);
    ui.App.RunFrame();
    int completions = 0;
    animator->Animate({540.0f, 960.0f, 0.0f}, [&] { ++completions; });
    ui.App.RunFrame();  // the real-time wait (0 s here) resumes in the next frame: all copies at once
    EXPECT_EQ(CoinsUnder(*animator->target), 10);
    ui.App.RunFrame();
    // Coin 1 has begun its burst (moved off the spawn point in the tween update), coin 10 not yet.
    const eng::Transform& first = *animator->target->GetChild(0);
    const eng::Transform& last = *animator->target->GetChild(9);
    // Both copies spawn at the same point, so a changed position is the sign that a coin's own
    // tween has started.
    EXPECT_NE(first.GetPosition(), glm::vec3(540.0f, 960.0f, 0.0f));
    EXPECT_EQ(last.GetPosition(), glm::vec3(540.0f, 960.0f, 0.0f));
    const int frames = ui.RunUntil([&] { return completions > 0; });
    ASSERT_GT(frames, 0);
    // One more frame shows that the callback isn't repeated and that the copies are gone from the
    // target.
    ui.App.RunFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CoinsUnder(*animator->target), 0);
}

TEST(CoinsAnimatorTest, WithoutACallbackItEndsQuietly) {
    uitest::UiTestApp ui;
    CoinsAnimator* animator = CoinsAnimator::Create(nullptr);
    ui.App.RunFrame();
    // The null callback must be tolerated when the animation ends, and the copies must still be
    // removed.
    animator->Animate({540.0f, 960.0f, 0.0f}, nullptr);
    ui.RunSeconds(5.0);
    EXPECT_EQ(CoinsUnder(*animator->target), 0);
}

TEST(CoinsAnimatorTest, RadiusAndSpeedScaleWithScreenWidth) {
    uitest::UiTestApp ui;
    CoinsAnimator* animator = CoinsAnimator::Create(nullptr);
    eng::Screen::SetSize(1080, 1920);
    // The coefficient is proportional to a width of 1080: 1080 / 1080 = 1 and 2160 / 1080 = 2.
    EXPECT_FLOAT_EQ(animator->GetScreenWidthCoefficient(), 1.0f);
    eng::Screen::SetSize(2160, 3840);
    EXPECT_FLOAT_EQ(animator->GetScreenWidthCoefficient(), 2.0f);
}
