/*
 * Checks distance, direction and random-point helpers, the random ones over 200 seeded draws
 * against the radii they were given.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "frame/extensions/VectorHelper.h"

TEST(VectorHelper, DistancesAndDirections) {
    // The range is strict: 2.9 lies within 3, but a distance of exactly 3 does not.
    EXPECT_TRUE(VectorHelper::InRange(glm::vec3(0.0f), glm::vec3(0.0f, 2.9f, 0.0f), 3.0f));
    EXPECT_FALSE(VectorHelper::InRange(glm::vec2(0.0f), glm::vec2(3.0f, 0.0f), 3.0f));
    // No root is taken: 0 + 4 + 9 = 13.
    EXPECT_FLOAT_EQ(VectorHelper::SqrDistance(glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(1.0f, 4.0f, 6.0f)),
                    13.0f);
    // The difference is not normalised; its length here is 5.
    EXPECT_EQ(VectorHelper::Direction(glm::vec2(1.0f, 1.0f), glm::vec2(4.0f, 5.0f)), glm::vec2(3.0f, 4.0f));
}

TEST(VectorHelper, RandomPointsStayInTheirRing) {
    eng::Random::InitState(11);
    for (int i = 0; i < 200; ++i) {
        // The outer radius comes before the inner one.
        const float ring = glm::length(VectorHelper::RandomPositionInCircle2D(3.0f, 2.0f));
        EXPECT_GE(ring, 2.0f - 1e-4f);
        EXPECT_LE(ring, 3.0f + 1e-4f);
        // Equal radii pin the point to a circle of radius 1 around the centre, and the last
        // argument sets its height.
        const glm::vec3 flat =
            VectorHelper::RandomPositionInCircle(glm::vec3(10.0f, 0.0f, 0.0f), 1.0f, 1.0f, 4);
        EXPECT_FLOAT_EQ(flat.y, 4.0f);
        EXPECT_NEAR(glm::length(glm::vec2(flat.x - 10.0f, flat.z)), 1.0f, 1e-4f);
        const float shell = glm::length(VectorHelper::RandomPositionInSphere(5.0f, 4.0f));
        EXPECT_GE(shell, 4.0f - 1e-4f);
        EXPECT_LE(shell, 5.0f + 1e-4f);
    }
}
