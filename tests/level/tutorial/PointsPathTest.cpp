/*
 * Checks how a polyline answers with a position and direction for a distance walked along it.
 * Points are added first, CalculateDistances then measures the segments, and sampling relies on
 * those lengths. The cases cover corners, both ends, paths too short to have a segment, a segment
 * of zero length and reuse after clearing.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "level/tutorial/PointsPath.h"

namespace {

// An L: 3 units along x, then 4 along z.
PointsPath Elbow() {
    PointsPath path(8);
    path.AddPoint({0, 0, 0});
    path.AddPoint({3, 0, 0});
    path.AddPoint({3, 0, 4});
    // This follows the last AddPoint, as the lengths depend on all the points: the corner lies at
    // distance 3 and the end at 3 + 4 = 7.
    path.CalculateDistances();
    return path;
}

}  // namespace

TEST(PointsPath, SamplesByDistanceWalkedAndStopsAtTheEnds) {
    struct Case {
        float Distance;
        bool Inside;
        glm::vec3 Position;
        glm::vec3 Direction;
    };
    // A distance of 5 is 2 past the corner at 3, so it gives z = 2 on the second segment.
    const Case cases[] = {
        {1.5f, true, {1.5f, 0, 0}, {1, 0, 0}},
        {3.0f, true, {3, 0, 0}, {1, 0, 0}},  // a corner belongs to the segment it ends
        {5.0f, true, {3, 0, 2}, {0, 0, 1}},
        {7.0f, true, {3, 0, 4}, {0, 0, 1}},
        {-1.0f, true, {0, 0, 0}, {1, 0, 0}},  // before the start: the first segment's start
        {7.5f, false, {3, 0, 4}, {0, 1, 0}},  // past the end: the last point, pointing up
    };
    const PointsPath path = Elbow();
    EXPECT_FLOAT_EQ(path.TotalDistance(), 7.0f);
    for (const Case& c : cases) {
        // The odd starting values show that both outputs are written even when the call returns
        // false.
        glm::vec3 position(99.0f);
        glm::vec3 direction(99.0f);
        EXPECT_EQ(path.SamplePointByDistance(c.Distance, position, direction), c.Inside) << c.Distance;
        EXPECT_LT(glm::length(position - c.Position), 1e-5f) << c.Distance;
        EXPECT_LT(glm::length(direction - c.Direction), 1e-5f) << c.Distance;
    }
}

TEST(PointsPath, PathsWithoutSegmentsAnswerTheirOnlyPointPointingUp) {
    PointsPath single(4);
    single.AddPoint({2, 1, 2});
    single.CalculateDistances();
    glm::vec3 position(0.0f);
    glm::vec3 direction(0.0f);
    EXPECT_FALSE(single.SamplePointByDistance(0.5f, position, direction));
    EXPECT_EQ(position, glm::vec3(2, 1, 2));
    EXPECT_EQ(direction, glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(single.TotalDistance(), 0.0f);

    PointsPath empty(4);
    // An empty path has no point to give, so the position is left unchecked and the direction
    // alone is tested.
    EXPECT_FALSE(empty.SamplePointByDistance(-1.0f, position, direction));
    EXPECT_EQ(direction, glm::vec3(0, 1, 0));
}

TEST(PointsPath, ADegenerateSegmentHasNoDirection) {
    PointsPath path(4);
    path.AddPoint({1, 0, 1});
    path.AddPoint({1, 0, 1});
    path.AddPoint({1, 0, 3});
    path.CalculateDistances();
    glm::vec3 position;
    glm::vec3 direction;
    // The first two points coincide, so distance 0 falls on a segment of zero length. It has no
    // direction to normalise, and the answer is a zero vector while the call still succeeds.
    ASSERT_TRUE(path.SamplePointByDistance(0.0f, position, direction));
    EXPECT_EQ(direction, glm::vec3(0.0f));
    EXPECT_EQ(position, glm::vec3(1, 0, 1));
}

TEST(PointsPath, ClearingStartsAFreshPath) {
    PointsPath path = Elbow();
    path.ClearPath();
    path.AddPoint({0, 0, 0});
    path.AddPoint({0, 0, 2});
    path.CalculateDistances();
    // Points or lengths left from the elbow would make the total differ from 2.
    EXPECT_FLOAT_EQ(path.TotalDistance(), 2.0f);
    glm::vec3 position;
    glm::vec3 direction;
    EXPECT_TRUE(path.SamplePointByDistance(1.0f, position, direction));
    EXPECT_EQ(position, glm::vec3(0, 0, 1));
}
