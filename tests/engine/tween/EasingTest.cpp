/*
 * Checks easing curves at their ends, at chosen points in between, and for the two special inputs:
 * the Unset ease and a custom overshoot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Easing.h"

namespace eng {
namespace {

// Kept by hand: an ease added to the enum is not covered by the end-point test until it is listed
// here. Unset is absent and has its own test.
constexpr Ease ALL_EASES[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : ALL_EASES) {
        // The tolerance leaves room for rounding in curves built on powers and sines. The ease is
        // printed as its number.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-4f) << static_cast<int>(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-4f) << static_cast<int>(ease);
    }
}

TEST(Easing, MidpointsMatchThePennerCurves) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // Values follow from the formulas. InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, InExpo at
    // 0.5 is 2^-5 = 0.03125, and InBounce is 1 minus OutBounce, 1 - 0.765625 = 0.234375.
    // OutElastic is sampled at 0.15, where its sine is 1 and only 1 + 2^-1.5 remains.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.15f, 1.0f + std::pow(2.0f, -1.5f)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.value, 1e-5f)
            << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Easing, UnsetMeansOutQuad) {
    for (float t : {0.1f, 0.5f, 0.9f}) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Unset, t), Easing::Evaluate(Ease::OutQuad, t));
    }
}

TEST(Easing, OvershootShapesTheBackEases) {
    // InBack is t * t * ((s + 1) * t - s), so s = 0 leaves 0.5^3 = 0.125.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f);  // no overshoot: a cubic
    // An overshoot of 3 gives 0.25 * (2 - 3) = -0.25, below the default's -0.0877.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.5f, 3.0f), Easing::Evaluate(Ease::InBack, 0.5f));
}

}  // namespace
}  // namespace eng
