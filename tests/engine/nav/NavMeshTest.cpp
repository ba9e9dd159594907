/*
 * Bakes small navigation meshes from box geometry and checks what path and position queries answer
 * on them. Three tests use NavTestField, whose constructor creates the boxes and bakes, so queries
 * can start at once; the other two create their own Application, add boxes and call BuildNavMesh
 * themselves, because the bake result is what they need to see. The queries are static calls on
 * NavMesh that fill a path or hit passed in by the test, often the same one several times.
 * Obstacles take effect only after a frame has run, so each change to one is followed by RunFrames
 * before the next query.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "NavTestField.h"
#include "engine/core/LogCapture.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshPath.h"

namespace eng {
namespace {

using navtest::NavTestField;

// True when the path between its corners enters the footprint |x - cx| < hx, |z - cz| < hz.
bool Crosses(const std::vector<glm::vec3>& corners, float cx, float hx, float cz, float hz) {
    // Starting at 1 means a path with no corner or a single one has no segment and never counts as
    // crossing. Each segment is tested at 201 points, both ends included, so a 10 m segment is
    // sampled every 5 cm.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        for (int s = 0; s <= 200; ++s) {
            const glm::vec3 p = glm::mix(corners[i - 1], corners[i], s / 200.0f);
            // The comparison is strict, so a path that runs exactly along the edge of the
            // footprint does not count as entering it.
            if (std::abs(p.x - cx) < hx && std::abs(p.z - cz) < hz) return true;
        }
    }
    return false;
}

bool CrossesBarrier(const std::vector<glm::vec3>& corners) {
    // Half sizes of the "barrier" box in NavTestField, 12 m by 1 m around the origin; they have to
    // change together with that box.
    return Crosses(corners, 0, 6, 0, 0.5f);
}

TEST(NavMesh, PathsGoAroundBlockingGeometryAndReportTheirStatus) {
    NavTestField field;
    // The field's constructor ignores the result of BuildNavMesh, so a failed bake first shows up
    // here, before Data() is used.
    ASSERT_TRUE(NavMesh::HasData());
    EXPECT_GT(field.Surface->Data()->PolygonCount(), 0);

    struct Case {
        const char* what;
        glm::vec3 from, to;
        // CalculatePath returns true for a partial path too, so the return value and the status
        // are expected separately.
        bool found;
        NavMeshPathStatus status;
    };
    const Case cases[] = {
        {"across the barrier", {0, 0, -5}, {0, 0, 5}, true, NavMeshPathStatus::PathComplete},
        {"straight, beside it", {-8, 0, -5}, {-8, 0, 5}, true, NavMeshPathStatus::PathComplete},
        {"onto the unreachable platform", {0, 0, -5}, {7, 3, 7}, true, NavMeshPathStatus::PathPartial},
        {"on the platform", {6, 3, 6}, {8, 3, 8}, true, NavMeshPathStatus::PathComplete},
        {"to a point far off the mesh", {0, 0, -5}, {40, 0, 40}, false, NavMeshPathStatus::PathInvalid},
    };
    // One path object serves all cases, so the last one, which finds nothing, must also clear the
    // corners left by the case before it.
    NavMeshPath path;
    for (const Case& c : cases) {
        EXPECT_EQ(NavMesh::CalculatePath(c.from, c.to, path), c.found) << c.what;
        EXPECT_EQ(path.Status(), c.status) << c.what;
        EXPECT_FALSE(CrossesBarrier(path.Corners())) << c.what;
        if (c.found) {
            // front() needs at least one corner, which is why this check is limited to the cases
            // that find a path.
            EXPECT_LT(glm::distance(path.Corners().front(), c.from), 0.5f) << c.what;
        } else {
            EXPECT_TRUE(path.Corners().empty()) << c.what;
        }
    }

    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_GE(path.Corners().size(), 4u);  // start, round one end of the barrier, end
    // Twice the distance from (0, -5) to (6.5, 0) is about 16.4 m; less 0.5 m of slack, the path
    // must exceed 15.9 m, while the straight line through the barrier would be only 10 m.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(6.5f * 6.5f + 5.0f * 5.0f) - 0.5f);
    EXPECT_LT(glm::distance(path.Corners().back(), glm::vec3(0, 0, 5)), 0.3f);

    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, -5}, {-8, 0, 5}, path));
    EXPECT_EQ(path.Corners().size(), 2u);
    // The buffer has room for one of the path's two corners, so the call must stop at its size and
    // return the number written.
    glm::vec3 copied[1];
    EXPECT_EQ(path.GetCornersNonAlloc(copied, 1), 1);
    EXPECT_EQ(copied[0], path.Corners()[0]);
}

TEST(NavMesh, SamplePositionFindsTheNearestFloorWithinReach) {
    NavTestField field;
    NavMeshHit hit;
    // The point hangs 1 m over the floor at y = 0, inside the reach of 2 m; the 0.2 tolerances
    // leave room for the baked surface not lying exactly on the box top.
    ASSERT_TRUE(NavMesh::SamplePosition({-8, 1.0f, -5}, hit, 2.0f));
    EXPECT_NEAR(hit.Position.y, 0.0f, 0.2f);
    EXPECT_NEAR(hit.Distance, 1.0f, 0.2f);
    // At 5 m up the floor is out of reach. The same hit is passed again, so the failing call must
    // leave Hit false whatever the first call wrote.
    EXPECT_FALSE(NavMesh::SamplePosition({-8, 5.0f, -5}, hit, 2.0f));
    EXPECT_FALSE(hit.Hit);
}

TEST(NavMesh, ACarvingObstacleReroutesPathsWhereItIsUntilItIsDisabled) {
    struct Case {
        const char* what;
        NavMeshObstacle::ObstacleShape shape;
        float halfWidth;  // of the carved footprint across x
    };
    for (const Case& c : {Case{"box", NavMeshObstacle::ObstacleShape::Box, 1.5f},
                          Case{"capsule", NavMeshObstacle::ObstacleShape::Capsule, 1.0f}}) {
        // A new field for each shape, so that no obstacle from the previous round is left on the
        // mesh.
        NavTestField field;
        NavMeshPath path;
        // Baseline: without the obstacle this route is a straight line of two corners, so extra
        // corners later can only come from carving.
        ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, -5}, {-8, 0, 5}, path));
        ASSERT_EQ(path.Corners().size(), 2u);

        GameObject* crate = GameObject::Create("crate");
        crate->GetTransform().SetPosition({-8, 1, 0});
        auto* obstacle = crate->AddComponent<NavMeshObstacle>();
        obstacle->Shape = c.shape;
        // Size and Radius are set for both shapes; the expected half widths, 3 / 2 = 1.5 for the
        // box and 1.0 for the capsule, show which of them applies.
        obstacle->Size = {3, 2, 1};
        obstacle->Radius = 1.0f;
        EXPECT_TRUE(obstacle->IsCarving()) << c.what;
        field.App.RunFrames(1);  // carving happens in the crowd step
        ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, -5}, {-8, 0, 5}, path)) << c.what;
        EXPECT_GT(path.Corners().size(), 2u) << c.what;
        EXPECT_FALSE(Crosses(path.Corners(), -8, c.halfWidth, 0, 0.5f)) << c.what;

        // Moved out of the way, it carves where it is now.
        crate->GetTransform().SetPosition({8, 1, -8});
        field.App.RunFrames(1);
        ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, -5}, {-8, 0, 5}, path)) << c.what;
        // Two corners again means that the hole at the old place has been closed, not just that a
        // new one was cut.
        EXPECT_EQ(path.Corners().size(), 2u) << c.what;
        // This route runs along x = 8 from z = -5 to -9.5, straight through the obstacle's new
        // place at z = -8.
        ASSERT_TRUE(NavMesh::CalculatePath({8, 0, -5}, {8, 0, -9.5f}, path)) << c.what;
        EXPECT_GT(path.Corners().size(), 2u) << c.what;

        // The crate stays where it is, so the straight path below shows that disabling alone takes
        // the carving back.
        obstacle->SetEnabled(false);
        EXPECT_FALSE(obstacle->IsCarving()) << c.what;
        field.App.RunFrames(1);
        ASSERT_TRUE(NavMesh::CalculatePath({8, 0, -5}, {8, 0, -9.5f}, path)) << c.what;
        EXPECT_EQ(path.Corners().size(), 2u) << c.what;
    }
}

TEST(NavMesh, ALongPathKeepsItsFirst128Corners) {
    // A slalom: 68 walls across a 20 m lane, each open at the other side, two corners a wall.
    Application app{Application::HeadlessOptions()};
    navtest::AddBox("lane", {0, -0.5f, 105}, {20, 1, 212}, true);
    for (int k = 1; k <= 68; ++k) {
        // Walls are 16 m wide in a lane from x = -10 to 10. Odd ones cover -10 to 6 and leave the
        // gap on the right; even ones cover -6 to 10 and leave it on the left.
        const float x = k % 2 ? -2.0f : 2.0f;
        navtest::AddBox("wall", {x, 1, 3.0f * static_cast<float>(k)}, {16, 2, 0.4f}, false);
    }
    auto* surface = GameObject::Create("navigation")->AddComponent<NavMeshSurface>();
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 1}, {0, 0, 209}, path));
    // Cutting the corner list short does not change the status: the route itself does reach the
    // goal.
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // 68 walls with two corners each, plus start and end, make about 138 corners, more than the
    // list may hold.
    ASSERT_EQ(static_cast<int>(path.Corners().size()), NavMeshPath::MAX_CORNERS);
    EXPECT_LT(glm::distance(path.Corners().front(), glm::vec3(0, 0, 1)), 0.3f);
    // The corners dropped are those at the goal's end, so the last one kept lies short of z = 209.
    EXPECT_LT(path.Corners().back().z, 209.0f);
}

TEST(NavMesh, NothingWalkableBakesNoMesh) {
    Application app{Application::HeadlessOptions()};
    navtest::AddBox("pillar", {0, 1, 0}, {1, 2, 1}, false);
    auto* surface = GameObject::Create("navigation")->AddComponent<NavMeshSurface>();
    // Created before the bake, so that it is already listening when the warning is written.
    LogCapture log;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_TRUE(log.Contains(LogType::Warning, "NavMeshSurface 'navigation': no walkable geometry to bake"));
    EXPECT_FALSE(NavMesh::HasData());
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, path));
}

}  // namespace
}  // namespace eng
