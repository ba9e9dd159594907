/*
 * Builds small clips key by key and samples their tracks directly, without an animator or an
 * application. The first test reads one position track at times before, between, on and after its
 * keys in each interpolation mode. The second covers rotations, whose keys are Euler degrees but
 * which are evaluated as quaternions.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

TEST(AnimationClip, TracksInterpolateBetweenTheirKeysAndHoldOutsideThem) {
    struct Case {
        KeyInterpolation interpolation;
        float time;
        float x;
    };
    const Case cases[] = {
        {KeyInterpolation::Linear, -1.0f, 0.0f}, {KeyInterpolation::Linear, 0.25f, 0.5f},
        {KeyInterpolation::Linear, 0.5f, 1.0f},  {KeyInterpolation::Linear, 0.75f, 0.0f},
        {KeyInterpolation::Linear, 9.0f, -1.0f}, {KeyInterpolation::Smooth, 0.125f, 0.15625f},
        {KeyInterpolation::Smooth, 0.25f, 0.5f}, {KeyInterpolation::Step, 0.49f, 0.0f},
        {KeyInterpolation::Step, 0.5f, 1.0f},    {KeyInterpolation::Step, 0.99f, 1.0f},
    };
    for (const Case& c : cases) {
        AnimationClip clip("swing", 1.0f, true);
        // The key at 1.0 is added before the one at 0.5, so the track has to order its keys by
        // time. The mode is given with the first key alone but holds for the later segment too:
        // Step at 0.99 still reads 1, where a linear segment would read -0.96. For Smooth, 0.125
        // is a quarter of the first segment: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
        clip.Key("Arm", TransformProperty::LocalPosition, 0.0f, {0, 0, 0}, c.interpolation)
            .Key("Arm", TransformProperty::LocalPosition, 1.0f, {-1, 0, 0})
            .Key("Arm", TransformProperty::LocalPosition, 0.5f, {1, 0, 0});
        const BoneTrack* track = clip.FindTrack("Arm", TransformProperty::LocalPosition);
        ASSERT_NE(track, nullptr);
        EXPECT_NEAR(track->Evaluate(c.time).x, c.x, 1e-5f)
            << static_cast<int>(c.interpolation) << " at " << c.time;
    }
}

TEST(AnimationClip, RotationsTurnTheShortWayBetweenEulerKeys) {
    AnimationClip clip("turn", 1.0f, false);
    clip.Key("", TransformProperty::LocalRotation, 0.0f, {0, 350, 0})
        .Key("", TransformProperty::LocalRotation, 1.0f, {0, 10, 0});
    const glm::quat half = clip.Tracks[0].EvaluateRotation(0.5f);
    // Averaging 350 and 10 as plain numbers would give 180 and turn this vector to -z.
    const glm::vec3 forward = half * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);  // through 0 degrees, not through 180
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
    // A key at an existing time replaces it.
    clip.Key("", TransformProperty::LocalRotation, 1.0f, {0, 90, 0});
    EXPECT_EQ(clip.Tracks[0].Keys.size(), 2u);
}

}  // namespace
}  // namespace eng
