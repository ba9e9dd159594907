#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "level/GameSceneObjectsMaster.h"
#include "level/field/FieldScenePoints.h"
#include "level/field/GameFieldBuilder.h"
#include "level/hero/WallHeroBuilder.h"
#include "level/hero/WallTopBuilder.h"

namespace {

// The places a hero can stand on the walkway: both ends (by the towers), the middle, front and back.
std::vector<glm::vec3> WalkwayPlaces() {
    std::vector<glm::vec3> places;
    for (float x : {WallHeroBuilder::CAMERA_MIN_X, 0.0f, WallHeroBuilder::CAMERA_MAX_X})
        for (float z : {-1.2f, 1.2f}) places.push_back({x, WallTopBuilder::WALKWAY_TOP, z});
    return places;
}

}  // namespace

// A barrel thrower throws from its stops: a stop beyond the hero's sight keeps it throwing for minutes
// while no shot can be aimed at it (it lived from 127 s to 503 s of a level so).
TEST(FieldScenePoints, EveryBarrelThrowerStopAndTheMainPointLieInTheHerosSightFromAnywhereOnTheWalkway) {
    std::vector<glm::vec3> targets{FieldScenePoints::MAIN_POINT};
    for (const glm::vec2& stop : FieldScenePoints::BARREL_THROWER_STOPS)
        targets.push_back({stop.x, 0.0f, stop.y});
    for (const glm::vec3& hero : WalkwayPlaces())
        for (const glm::vec3& target : targets)
            EXPECT_LT(glm::distance(hero, target), WallHeroBuilder::SIGHT_RADIUS)
                << "target (" << target.x << ", " << target.z << ") from the hero at (" << hero.x << ", "
                << hero.z << ")";
}

// The thrower runs to its stops on the field's mesh and draws a next stop other than its own.
TEST(FieldScenePoints, TheStopsAreDistinctPlacesOnTheFieldsMeshAndReachTheRegistry) {
    eng::Application app{eng::Application::HeadlessOptions()};
    app.Boot();
    WallTopBuilder::Build();
    eng::Container container;
    GameFieldBuilder::Build(container);
    auto& master = *eng::GameObject::Create("Registry")->AddComponent<GameSceneObjectsMaster>();
    FieldScenePoints::Build(master);

    ASSERT_EQ(master.AvailablePoints().size(), FieldScenePoints::BARREL_THROWER_STOPS.size());
    std::set<std::pair<float, float>> distinct;
    for (const auto& point : master.AvailablePoints()) {
        ASSERT_NE(point.Get(), nullptr);
        const glm::vec3 at = point->GetPosition();
        distinct.insert({at.x, at.z});
        eng::NavMeshHit hit;
        EXPECT_TRUE(eng::NavMesh::SamplePosition(at, hit, 0.5f)) << at.x << ", " << at.z;
    }
    EXPECT_EQ(distinct.size(), FieldScenePoints::BARREL_THROWER_STOPS.size());
    ASSERT_NE(master.MainPoint(), nullptr);
    EXPECT_EQ(master.MainPoint()->GetPosition(), FieldScenePoints::MAIN_POINT);
    ASSERT_NE(master.WallCenterPoint(), nullptr);
    ASSERT_NE(master.GiantHitWidgetSpawnPoint(), nullptr);
    EXPECT_EQ(master.GiantHitWidgetSpawnPoint()->GetPosition().z,
              FieldScenePoints::GIANT_HIT_WIDGET_SPAWN_POINT.z);
}
