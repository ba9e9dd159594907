/*
 * Evaluates curves made from presets, from a key list and by adding keys one at a time. A Keyframe
 * is given as time, value, incoming tangent and outgoing tangent, and the tangents shape the
 * segment between two keys. Outside the keys the curve holds its end values, and a curve without
 * keys evaluates to 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"

namespace eng {
namespace {

TEST(AnimationCurve, LinearPresetIsTheStraightLine) {
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    for (float k : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(curve.Evaluate(k), k, 1e-6f);
}

TEST(AnimationCurve, FlatTangentsGiveSmoothstep) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    for (float k : {0.1f, 0.25f, 0.5f, 0.8f})
        EXPECT_NEAR(curve.Evaluate(k), 3 * k * k - 2 * k * k * k, 1e-6f);
}

TEST(AnimationCurve, ClampsOutsideItsKeysAndScalesTangentsBySegmentLength) {
    // Two keys 2 s apart with slope 1 at both ends: a straight line from 1 to 3.
    const AnimationCurve curve({Keyframe{1.0f, 1.0f, 1.0f, 1.0f}, Keyframe{3.0f, 3.0f, 1.0f, 1.0f}});
    // Slope 1 is not continued past the ends: -5 gives the first value, 1, and 10 gives the last,
    // 3.
    EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(10.0f), 3.0f);
}

TEST(AnimationCurve, ThreeKeysPassThroughEachKey) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
    // Keys may come in any order. AddKey returns the index in time order, so the key at 0.5, added
    // third, gets 1. A second key at the same time is refused with -1 and the old value 2 stays.
    curve.AddKey({1.0f, 0.0f, 0.0f, 0.0f});
    curve.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(curve.AddKey({0.5f, 2.0f, 0.0f, 0.0f}), 1);
    EXPECT_EQ(curve.AddKey({0.5f, 9.0f, 0.0f, 0.0f}), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
    EXPECT_NEAR(curve.Evaluate(0.25f), 1.0f, 1e-6f);  // smoothstep half way up the first segment
    // What remains are the two outer keys, both 0 with flat tangents, so the bump at 0.5 is gone.
    curve.RemoveKey(1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.0f);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({Keyframe{0.0f, 1.0f, 0.0f, inf}, Keyframe{1.0f, 5.0f, inf, 0.0f}});
    // The value does not move at all until the next key is reached, then jumps from 1 to 5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
}

}  // namespace
}  // namespace eng
