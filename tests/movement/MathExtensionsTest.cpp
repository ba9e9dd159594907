/*
 * Checks the movement maths helpers against values worked out by hand, mostly as tables of inputs
 * and expected results. Angles are in degrees except in the arctangent case, and the ground plane
 * is x and z. The smoothing test steps a value frame by frame instead, because its result depends
 * on the velocity carried between calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SmoothDamp.h"
#include "movement/utils/MathExtensions.h"
#include "movement/utils/VectorExtensions.h"

namespace {

TEST(MathExtensionsTest, FastAtan2MatchesItsCubicApproximation) {
    struct Case {
        float Y, X, Expected, Tolerance;
    };
    const std::vector<Case> cases = {
        {0, 0, 1.5707982f, 1e-6f},  // not 0: the offset keeps the division defined
        {0, 1, -1.85e-6f, 1e-7f},  {0, -1, 3.1415944f, 1e-6f},
        {1, 1, 0.7853982f, 1e-7f}, {-1, -1, -2.3561945f, 1e-6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "atan2(" << c.Y << ", " << c.X << ")");
        EXPECT_NEAR(MathExtensions::FastAtan2(c.Y, c.X), c.Expected, c.Tolerance);
    }
}

TEST(MathExtensionsTest, DirectionForAngleHasItsDeadZoneOnOneSide) {
    struct Case {
        float Current, Target, Threshold;
        int Expected;
    };
    // The threshold applies on one side: 12 to 10 is -2 and gives 0, while 10 to 12 is +2 and
    // still gives 1. The last two rows cross 0, where the short way counts: 10 to 350 is -20, not
    // +340.
    const std::vector<Case> cases = {
        {12, 10, 5, 0},
        {10, 12, 5, 1},
        {10, 350, 5, -1},
        {350, 10, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Current << " -> " << c.Target);
        EXPECT_EQ(MathExtensions::GetDirectionForAngle(c.Current, c.Target, c.Threshold), c.Expected);
    }
}

TEST(MathExtensionsTest, RemapIsLinearAndUnclamped) {
    // Half of the way from 0.15 to 1 is 0.15 + 0.5 * 0.85 = 0.575. The next check puts 2 outside
    // the input range and must get 20, not a value held at 10.
    EXPECT_NEAR(MathExtensions::Remap(0.5f, 0, 1, 0.15f, 1), 0.575f, 1e-6f);
    EXPECT_NEAR(MathExtensions::Remap(2, 0, 1, 0, 10), 20.0f, 1e-6f);
    EXPECT_FLOAT_EQ(MathExtensions::NormalizeDotProduct(-1), 0.0f);
    EXPECT_FLOAT_EQ(MathExtensions::NormalizeDotProduct(1), 1.0f);
}

TEST(MathExtensionsTest, AngleDifferenceIsSignedInTheGroundPlane) {
    // From +z to +x is a turn of -90 degrees by this sign (cross product's y); height does not count.
    EXPECT_NEAR(MathExtensions::AngleDifferenceXZ({0, 0, 1}, {1, 5, 0}), -90.0f, 0.1f);
    EXPECT_NEAR(MathExtensions::AngleDifferenceXZ({1, 0, 0}, {0, 0, 1}), 90.0f, 0.1f);
    EXPECT_NEAR(MathExtensions::AngleDifferenceXZ({0, 0, 1}, {0, 0, 1}), 0.0f, 0.01f);
}

TEST(MathExtensionsTest, GroundDistancesIgnoreHeight) {
    // The ground offset is (3, 4), so the distance is 5. With the height difference of -9 the full
    // square is 9 + 81 + 16 = 106.
    EXPECT_FLOAT_EQ(VectorExtensions::DistanceXZ({0, 7, 0}, {3, -2, 4}), 5.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::SquareDistanceXZ({0, 7, 0}, {3, -2, 4}), 25.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::SquareDistance({0, 7, 0}, {3, -2, 4}), 106.0f);
    // The directions are random, so a number of them are drawn. Their length is checked as at most
    // 1, not as exactly 1.
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 d = VectorExtensions::RandomDirectionXZ();
        EXPECT_EQ(d.y, 0.0f);
        EXPECT_LE(d.x * d.x + d.z * d.z, 1.0f + 1e-5f);
    }
}

TEST(SmoothDampTest, ApproachesWithoutPassingTheTarget) {
    float value = 0.0f, velocity = 0.0f;
    float previous = value;
    for (int i = 0; i < 120; ++i) {
        // Velocity is passed by reference and must survive from step to step. The 120 steps cover
        // 2 s, several times the 0.3 s smoothing time.
        value = eng::SmoothDamp::Step(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.05f);
    // The vector form eases every axis with one velocity and stays short of the target.
    glm::vec3 velocity3{0.0f};
    const glm::vec3 eased =
        eng::SmoothDamp::Step(glm::vec3(0.0f), glm::vec3(1, 2, 3), velocity3, 0.01f, 1.0f);
    EXPECT_LT(glm::length(eased - glm::vec3(1, 2, 3)), 1e-3f);
    EXPECT_LE(glm::dot(glm::vec3(1, 2, 3), eased - glm::vec3(1, 2, 3)), 0.0f);
}

}  // namespace
