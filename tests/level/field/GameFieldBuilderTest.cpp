#include <gtest/gtest.h>

#include <set>

#include "combat/waves/EnemySpawnerWidget.h"
#include "engine/core/Application.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "level/field/GameFieldBuilder.h"
#include "level/hero/WallTopBuilder.h"

// Every spawn point reaches its wall point along the baked mesh, and the ice lies on it.
TEST(GameFieldBuilder, EverySpawnPointHasAPathToItsWallPointAndTheIceLiesOnTheMesh) {
    eng::Application app{eng::Application::HeadlessOptions()};
    app.Boot();
    WallTopBuilder::Build();
    eng::Container container;
    EnemySpawnerWidget* spawner = GameFieldBuilder::Build(container);
    ASSERT_TRUE(eng::NavMesh::HasData());
    ASSERT_EQ(spawner->_enemySpawnPoints.size(), 8u);
    std::set<int> positions;
    for (const auto& point : spawner->_enemySpawnPoints) {
        positions.insert(static_cast<int>(point.EnemySpawnPosition));
        eng::NavMeshPath path;
        const glm::vec3 from = point.SpawnPosint->GetPosition();
        const glm::vec3 to = point.TargetPointOnWall->GetPosition();
        ASSERT_TRUE(eng::NavMesh::CalculatePath(from, to, path));
        EXPECT_EQ(path.Status(), eng::NavMeshPathStatus::PathComplete);
        EXPECT_LT(glm::distance(path.Corners().back(), to), 0.6f);
        EXPECT_GT(to.z, 1.5f) << "wall points stand in front of the wall";
    }
    EXPECT_EQ(positions, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(spawner->_iceSpawnPoints.size(), 3u);
    for (const auto& ice : spawner->_iceSpawnPoints) {
        eng::NavMeshHit hit;
        EXPECT_TRUE(eng::NavMesh::SamplePosition(ice.SpawnPosint->GetPosition(), hit, 0.5f));
    }
    // No path crosses the wall: behind it is off the mesh.
    eng::NavMeshHit hit;
    EXPECT_FALSE(eng::NavMesh::SamplePosition({0.0f, 0.0f, -6.0f}, hit, 0.5f));
}

// The wall's walkway is a floor of its own: the hero's hint arrows path along it, the ground's units never
// reach it.
TEST(GameFieldBuilder, TheWalkwayIsAFloorOfItsOwnOutOfReachFromTheGround) {
    eng::Application app{eng::Application::HeadlessOptions()};
    app.Boot();
    WallTopBuilder::Build();
    eng::Container container;
    GameFieldBuilder::Build(container);
    const float top = WallTopBuilder::WALKWAY_TOP;
    eng::NavMeshPath path;
    ASSERT_TRUE(eng::NavMesh::CalculatePath({-8.0f, top, -0.3f}, {0.0f, top, 0.4f}, path));
    EXPECT_EQ(path.Status(), eng::NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(path.Corners().back().y, top, 0.15f);
    EXPECT_LT(path.Length(), 8.6f);

    eng::NavMeshPath fromGround;
    if (eng::NavMesh::CalculatePath({0.0f, 0.0f, 10.0f}, {0.0f, top, 0.0f}, fromGround)) {
        EXPECT_NE(fromGround.Status(), eng::NavMeshPathStatus::PathComplete);
        EXPECT_LT(fromGround.Corners().back().y, 1.0f);
    }
}
