/*
 * Checks the curve's point count, its first point at 100 * sqrt(2), about 141.42, and that moving
 * the centre by (10, 20) moves a point equally.
 */
#include <gtest/gtest.h>

#include "frame/uikit/hints/BernoulliLemniscate.h"

TEST(BernoulliLemniscate, FigureEightHas63PointsStartingAtHalfWidth) {
    BernoulliLemniscate lemniscate;
    auto points = lemniscate.GeneratePoint(glm::vec3(0, 0, 5), 100.0f);
    ASSERT_EQ(points.size(), 63u);
    EXPECT_NEAR(points[0].x, 141.42135f, 1e-3f);
    EXPECT_FLOAT_EQ(points[0].y, 0.0f);
    auto shifted = lemniscate.GeneratePoint(glm::vec3(10, 20, 0), 100.0f);
    EXPECT_NEAR(shifted[5].x - points[5].x, 10.0f, 1e-3f);
    EXPECT_NEAR(shifted[5].y - points[5].y, 20.0f, 1e-3f);
}
