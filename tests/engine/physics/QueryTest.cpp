/*
 * Checks raycasts, overlap queries and collider bounds against shapes at known places. The fixture
 * lines up four colliders along +x, each with its own distance, layer or trigger flag, so an
 * expected result can be worked out from their edges. Tables then vary mask, trigger rule and
 * reach over that one scene, and sorted names are compared instead of pointers. Later tests move
 * colliders or change global physics settings and check when queries and callbacks notice. The
 * bounds and mesh tests build their own small scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace eng {
namespace {

using test::MakeCollider;

// Sorted, so that a test does not depend on the order in which an overlap query returns its
// results. Duplicates are kept, so a collider reported twice makes the comparison fail.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* c : colliders) names.push_back(c->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

// Along +x from the origin: a trigger at 1 (layer 0), a wall at 2 (layer 0), a crate at 4 (layer 3), a
// ball at 6 (layer 5). Each is 0.5 deep toward the origin (boxes of size 1, ball of radius 0.5).
class QueryTest : public ::testing::Test {
protected:
    // Centres lie half a unit beyond the distances wanted, which puts the near faces at exactly 1,
    // 2, 4 and 6. The frame at the end is the first one counted, which matters where a test checks
    // frame numbers.
    void SetUp() override {
        MakeCollider<BoxCollider>("mist", {1.5f, 0, 0}, true);
        MakeCollider<BoxCollider>("wall", {2.5f, 0, 0});
        MakeCollider<BoxCollider>("crate", {4.5f, 0, 0})->GetGameObject().SetLayer(3);
        MakeCollider<SphereCollider>("ball", {6.5f, 0, 0})->GetGameObject().SetLayer(5);
        app.RunFrame();
    }
    std::vector<std::string> log;  // outlives the application, whose shut-down still raises exits
    Application app{test::OneStepFrames()};
};

// One ray along +x. Distance is read only when Expected names a collider.
struct RayCase {
    const char* Name;
    std::uint32_t Mask;
    QueryTriggerInteraction Triggers;
    float MaxDistance;
    const char* Expected;  // null: no hit
    float Distance;
};

TEST_F(QueryTest, RaysStopAtTheFirstColliderTheMaskAndTriggerRuleAllow) {
    const float inf = std::numeric_limits<float>::infinity();
    const RayCase cases[] = {
        {"everything", Physics::ALL_LAYERS, QueryTriggerInteraction::UseGlobal, inf, "mist", 1.0f},
        {"no triggers", Physics::ALL_LAYERS, QueryTriggerInteraction::Ignore, inf, "wall", 2.0f},
        {"layer 3 only", 1u << 3, QueryTriggerInteraction::Collide, inf, "crate", 4.0f},
        {"layer 5 only", 1u << 5, QueryTriggerInteraction::Collide, inf, "ball", 6.0f},
        {"layers 3 and 5", (1u << 3) | (1u << 5), QueryTriggerInteraction::Collide, inf, "crate", 4.0f},
        {"empty mask", 0, QueryTriggerInteraction::Collide, inf, nullptr, 0},
        {"too short", Physics::ALL_LAYERS, QueryTriggerInteraction::Ignore, 1.9f, nullptr, 0},
        {"just long enough", Physics::ALL_LAYERS, QueryTriggerInteraction::Ignore, 2.1f, "wall", 2.0f},
    };
    for (const RayCase& c : cases) {
        RaycastHit hit;
        const bool any = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, c.MaxDistance, c.Mask, c.Triggers);
        // An assertion, not an expectation: if a hit is missing where one is expected, the checks
        // below would use a collider that was never set.
        ASSERT_EQ(any, c.Expected != nullptr) << c.Name;
        if (!any) continue;
        EXPECT_EQ(hit.HitCollider->GetName(), c.Expected) << c.Name;
        EXPECT_NEAR(hit.Distance, c.Distance, 1e-3f) << c.Name;
        // The ray starts at the origin with a direction of length 1, so the x of the hit point
        // equals the distance.
        EXPECT_NEAR(hit.Point.x, c.Distance, 1e-3f) << c.Name;
        // Normals point back towards the ray. The ray meets the ball on its centre line, so it too
        // gives a straight -1.
        EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-3f) << c.Name;
    }
}

TEST_F(QueryTest, RaycastAllListsHitsNearestFirst) {
    // No mask or trigger rule is passed; the defaults must cover all four layers and include the
    // trigger.
    const auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.HitCollider->GetName());
    // Compared without sorting, because here the order is what is being tested.
    EXPECT_EQ(names, (std::vector<std::string>{"mist", "wall", "crate", "ball"}));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {-1, 0, 0}).empty());
}

TEST_F(QueryTest, TheGlobalTriggerSwitchDecidesForUseGlobal) {
    // Changes what UseGlobal means. The next two queries name no trigger rule and so follow the
    // switch, while the last one passes Collide and still finds the trigger.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.HitCollider->GetName(), "wall");
    EXPECT_EQ(Names(Physics::OverlapSphere({1.5f, 0, 0}, 0.2f)), std::vector<std::string>{});
    EXPECT_EQ(Names(Physics::OverlapSphere({1.5f, 0, 0}, 0.2f, Physics::ALL_LAYERS,
                                           QueryTriggerInteraction::Collide)),
              std::vector<std::string>{"mist"});
}

struct OverlapCase {
    const char* Name;
    // A plain function pointer, which works because the lambdas below capture nothing; one with a
    // capture would not convert.
    std::vector<Collider*> (*Query)(std::uint32_t, QueryTriggerInteraction);
    std::uint32_t Mask;
    QueryTriggerInteraction Triggers;
    std::vector<std::string> Expected;
};

TEST_F(QueryTest, OverlapsFindEveryShapeTheyTouchOnce) {
    // Covers x from 1.7 to 2.3, across the face at x = 2 where the trigger ends and the wall
    // begins.
    auto sphereOverWallAndMist = [](std::uint32_t m, QueryTriggerInteraction t) {
        return Physics::OverlapSphere({2.0f, 0, 0}, 0.3f, m, t);
    };
    // The second argument holds half sizes: 1.1 about 5.5 covers 4.4 to 6.6, which reaches the
    // crate (4 to 5) and the ball (6 to 7).
    auto boxOverCrateAndBall = [](std::uint32_t m, QueryTriggerInteraction t) {
        return Physics::OverlapBox({5.5f, 0, 0}, {1.1f, 0.2f, 0.2f}, glm::quat(1, 0, 0, 0), m, t);
    };
    // Lying along z the long box fits in the gap between crate and ball; turned a quarter, it reaches both.
    auto boxInTheGap = [](std::uint32_t m, QueryTriggerInteraction t) {
        // Half a width of 0.4 covers 5.1 to 5.9, inside the gap from 5 to 6.
        return Physics::OverlapBox({5.5f, 0, 0}, {0.4f, 0.2f, 1.1f}, glm::quat(1, 0, 0, 0), m, t);
    };
    // The quarter turn about y lays the 1.1 half length along x, so the box covers 4.4 to 6.6. An
    // implementation that ignored the rotation would give the empty result of the case before.
    auto turnedBox = [](std::uint32_t m, QueryTriggerInteraction t) {
        return Physics::OverlapBox({5.5f, 0, 0}, {0.4f, 0.2f, 1.1f},
                                   glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), m, t);
    };
    // The two points are the centres of the end caps, so with radius 0.2 the capsule runs from 1.0
    // to 6.4 and touches all four colliders.
    auto capsuleAlongEverything = [](std::uint32_t m, QueryTriggerInteraction t) {
        return Physics::OverlapCapsule({1.2f, 0, 0}, {6.2f, 0, 0}, 0.2f, m, t);
    };
    // Stands upright between wall and crate: 3.5 with radius 0.4 covers 3.1 to 3.9 in a gap from 3
    // to 4.
    auto capsuleInTheGap = [](std::uint32_t m, QueryTriggerInteraction t) {
        return Physics::OverlapCapsule({3.5f, -1, 0}, {3.5f, 1, 0}, 0.4f, m, t);
    };
    // Expected names are in alphabetical order, because Names sorts what it is compared with.
    const OverlapCase cases[] = {
        {"sphere",
         sphereOverWallAndMist,
         Physics::ALL_LAYERS,
         QueryTriggerInteraction::Collide,
         {"mist", "wall"}},
        {"sphere without triggers",
         sphereOverWallAndMist,
         Physics::ALL_LAYERS,
         QueryTriggerInteraction::Ignore,
         {"wall"}},
        {"sphere on layer 3", sphereOverWallAndMist, 1u << 3, QueryTriggerInteraction::Collide, {}},
        {"box",
         boxOverCrateAndBall,
         Physics::ALL_LAYERS,
         QueryTriggerInteraction::Collide,
         {"ball", "crate"}},
        {"box on layer 5", boxOverCrateAndBall, 1u << 5, QueryTriggerInteraction::Collide, {"ball"}},
        {"box in the gap", boxInTheGap, Physics::ALL_LAYERS, QueryTriggerInteraction::Collide, {}},
        {"turned box", turnedBox, Physics::ALL_LAYERS, QueryTriggerInteraction::Collide, {"ball", "crate"}},
        {"capsule",
         capsuleAlongEverything,
         Physics::ALL_LAYERS,
         QueryTriggerInteraction::Collide,
         {"ball", "crate", "mist", "wall"}},
        {"capsule without triggers",
         capsuleAlongEverything,
         Physics::ALL_LAYERS,
         QueryTriggerInteraction::Ignore,
         {"ball", "crate", "wall"}},
        {"capsule in the gap", capsuleInTheGap, Physics::ALL_LAYERS, QueryTriggerInteraction::Collide, {}},
    };
    for (const OverlapCase& c : cases) EXPECT_EQ(Names(c.Query(c.Mask, c.Triggers)), c.Expected) << c.Name;
}

TEST_F(QueryTest, TheReusedResultListIsClearedAndKeepsItsCapacity) {
    // Eight null entries stand for an earlier, larger result; none of them may survive the query.
    std::vector<Collider*> results(8, nullptr);
    const auto capacity = results.capacity();
    // The small sphere lies wholly inside the wall. The return value is the number of colliders
    // found, the same as the size of the list.
    EXPECT_EQ(Physics::OverlapSphere({2.5f, 0, 0}, 0.1f, results), 1u);
    EXPECT_EQ(results.size(), 1u);
    // Unchanged capacity means that the list was emptied without giving up its memory, so a caller
    // can keep one list for repeated queries.
    EXPECT_EQ(results.capacity(), capacity);
}

TEST_F(QueryTest, QueriesSeeAColliderMovedSinceTheLastStep) {
    // at(0) throws if the wall is not found, where [0] would read past the end of an empty vector.
    Collider* wall = Physics::OverlapSphere({2.5f, 0, 0}, 0.1f).at(0);
    wall->GetTransform().SetPosition({0, 0, 10});
    app.RunFrame();  // moved before this frame's step
    // This move comes after the frame has run, so no step has seen it; the SyncTransforms call
    // below has to bring it to the queries.
    wall->GetTransform().SetPosition({0, 0, 20});
    // Within the same phase the query already synced; the next phase sees the move.
    Physics::SyncTransforms();
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 20}, 0.1f)), std::vector<std::string>{"wall"});
    // The old place must be empty as well: the collider was moved, not entered a second time.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 0.1f).empty());
}

TEST_F(QueryTest, IgnoredLayerPairsNeitherTouchNorReport) {
    // Placed ten units up, away from the row along x, so that the fixture's colliders cannot add
    // entries to the log.
    auto* zone = MakeCollider<BoxCollider>("zone", {0, 10, 0}, true);
    zone->GetGameObject().SetLayer(7);
    zone->GetGameObject().AddComponent<test::TriggerRecorder>(&log);
    auto* near = MakeCollider<SphereCollider>("near", {0, 10, 0});
    near->GetGameObject().SetLayer(8);
    Physics::IgnoreLayerCollision(7, 8);
    // The pair was set as (7, 8) and is read as (8, 7): the order of the layers does not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 7));
    app.RunFrames(2);
    // The two shapes share the same centre for both frames, so an empty log can only come from the
    // ignored pair.
    EXPECT_TRUE(log.empty());
    Physics::IgnoreLayerCollision(7, 8, false);
    near->GetTransform().SetPosition({0, 10.1f, 0});  // a move finds the pair again
    app.RunFrame();
    // Frame 4 is one frame in SetUp, two while the pair was ignored and one after the move.
    // Comparing the whole log also rules out a late entry for the earlier frames.
    EXPECT_EQ(log, (std::vector<std::string>{"4 zone enter near"}));
}

TEST(Bounds, OfAMeshFollowsItsTransformExactly) {
    Application app(test::OneStepFrames());
    GameObject* cube = GameObject::Create("cube");
    cube->GetTransform().SetPosition({1, 2, 3});
    cube->GetTransform().SetLocalScale({2, 1, 4});
    cube->GetTransform().SetEulerAngles({0, 90, 0});
    // The unit box scaled by (2, 1, 4) has half sizes 1, 0.5 and 2 before the turn, and 2, 0.5 and
    // 1 after it.
    const Bounds b = Bounds::OfMesh(*Mesh::CreatePrimitive(PrimitiveType::Box), cube->GetTransform());
    // A quarter turn about y swaps the x and z sizes.
    EXPECT_NEAR(b.Center.x, 1, 1e-4f);
    EXPECT_NEAR(b.Center.y, 2, 1e-4f);
    EXPECT_NEAR(b.Center.z, 3, 1e-4f);
    EXPECT_NEAR(b.Extents.x, 2, 1e-4f);
    EXPECT_NEAR(b.Extents.y, 0.5f, 1e-4f);
    EXPECT_NEAR(b.Extents.z, 1, 1e-4f);
    // On x the bounds run from 1 - 2 = -1 to 3, so 2.9 is inside; on z they run from 2 to 4, so
    // 4.1 is outside.
    EXPECT_TRUE(b.Contains({2.9f, 2, 3}));
    EXPECT_FALSE(b.Contains({1, 2, 4.1f}));
}

TEST(Bounds, OfAColliderMatchItsShape) {
    Application app(test::OneStepFrames());
    auto* capsule = MakeCollider<CapsuleCollider>("pill", {0, 1, 0});
    // Only x is scaled, to show that one sideways axis is enough to widen the whole capsule.
    capsule->GetTransform().SetLocalScale({2, 1, 1});
    const Bounds b = capsule->GetBounds();
    // Radius 0.5 doubles with the x scale (to 1, the whole 2 m height is now caps); z follows the radius.
    EXPECT_NEAR(b.Extents.x, 1.0f, 1e-3f);
    EXPECT_NEAR(b.Extents.y, 1.0f, 1e-3f);
    EXPECT_NEAR(b.Extents.z, 1.0f, 1e-3f);
    EXPECT_NEAR(b.Center.y, 1.0f, 1e-3f);
}

TEST(MeshColliderTest, APrimitiveMeshIsHitOnItsTriangles) {
    Application app(test::OneStepFrames());
    GameObject* ramp = GameObject::Create("ramp");
    // The primitive sphere has radius 0.5, so at scale 4 its surface lies 2 from the centre.
    ramp->GetTransform().SetLocalScale({4, 4, 4});
    auto* collider = ramp->AddComponent<MeshCollider>();
    collider->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Sphere));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.HitCollider, collider);
    // The tolerance is wider than in the ray tests above because the sphere is made of flat
    // triangles.
    EXPECT_NEAR(hit.Point.y, 2.0f, 0.05f);  // the unit sphere's top, scaled by 4
    // Inside a triangle mesh is not inside a solid: a small sphere at the centre touches nothing.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.5f).empty());
    // This sphere spans y from 1.9 to 2.1 and so cuts the surface at the top. One result, although
    // several triangles meet there, shows that the collider is reported once.
    EXPECT_EQ(Physics::OverlapSphere({0, 2, 0}, 0.1f).size(), 1u);
}

}  // namespace
}  // namespace eng
