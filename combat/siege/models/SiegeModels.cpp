/*
 * Assembles the siege objects from scaled primitives: Group makes an empty node, Part hangs a
 * coloured mesh under it, and each builder hands back the root. Pieces that must move get an empty
 * node of their own, returned beside the root, so turning or scaling that node carries its meshes
 * along. Both wall builders start from the same WallBody, so swapping one wall for another leaves
 * the stone in place. Beyond constant colours and sizes no state is shared, and the builders can
 * be called in any order.
 */
#include "combat/siege/models/SiegeModels.h"

#include <cmath>
#include <string>

#include "combat/units/models/ModelParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

using eng::PrimitiveType;
using ModelParts::Part;

namespace {

const glm::vec4 GOLD{0.95f, 0.75f, 0.2f, 1.0f};
const glm::vec4 BANNER{0.75f, 0.1f, 0.12f, 1.0f};
const glm::vec4 ROOF{0.45f, 0.16f, 0.12f, 1.0f};
// The dark iron of the units' bombs and antennas: one shared colour draws them all in one call.
const glm::vec4 BARREL_HOOP{0.15f, 0.15f, 0.18f, 1.0f};
const glm::vec4 FEATHER{0.95f, 0.95f, 0.9f, 1.0f};
const glm::vec4 BOSS_SHAFT{0.45f, 0.15f, 0.6f, 1.0f};

// The wall runs from x = -20 to 20, so the long boxes are twice this value.
constexpr float WALL_HALF_LENGTH = 20.0f;
// Height of the stone body. Battlements, rail and pavises are placed relative to it, but the
// towers and the face decorations use fixed heights and don't follow a change here.
constexpr float WALKWAY = 4.1f;

// The node has no mesh and no scale of its own, so children keep their sizes in plain units.
eng::GameObject* Group(const std::string& name, eng::Transform* parent) {
    return eng::GameObject::Create(name, parent);
}

// A cylinder is 1 across and 2 high at scale 1, so its y scale is half its height. The shaft,
// centred at 3.7 with scale 3.7, stands from 0 to 7.4, and the rim goes on from 7.4 to 7.7. A part
// made taller needs its centre and everything above it moved too.
void Tower(eng::Transform* parent, float x) {
    Part("Tower", parent, PrimitiveType::Cylinder, SiegeModels::DARK_STONE, {x, 3.7f, 0}, {4.0f, 3.7f, 4.0f});
    Part("TowerRim", parent, PrimitiveType::Cylinder, SiegeModels::STONE, {x, 7.55f, 0}, {4.6f, 0.15f, 4.6f});
    // Merlons round the tower top, and a pointed roof a phone can tell from the wall.
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 45 degrees close the circle. The radius of 2.05 sets the merlons on the
        // rim, which reaches 2.3.
        const float angle = glm::radians(45.0f * static_cast<float>(i));
        Part("TowerMerlon", parent, PrimitiveType::Box, SiegeModels::STONE,
             {x + 2.05f * std::cos(angle), 8.0f, 2.05f * std::sin(angle)}, {0.7f, 0.8f, 0.7f});
    }
    // The roof is three narrowing cylinders that meet or overlap slightly: 8.4 to 9.4, 9.3 to 10.3
    // and 10.2 to 10.8. The crown of the last improvement sits on that top.
    Part("TowerRoof", parent, PrimitiveType::Cylinder, ROOF, {x, 8.9f, 0}, {3.2f, 0.5f, 3.2f});
    Part("TowerSpire", parent, PrimitiveType::Cylinder, ROOF, {x, 9.8f, 0}, {1.6f, 0.5f, 1.6f});
    Part("TowerTip", parent, PrimitiveType::Cylinder, ROOF, {x, 10.5f, 0}, {0.5f, 0.3f, 0.5f});
}

// The stone body every wall model stands on: the same geometry and colour in each, so models shown
// together draw as one wall.
void WallBody(eng::Transform* t) {
    // Boxes are placed by their centre, so half the height puts the foot on y = 0. The depth of 3
    // puts the field face at z = 1.5, which the face decorations build on.
    Part("Body", t, PrimitiveType::Box, SiegeModels::STONE, {0, WALKWAY / 2, 0},
         {2 * WALL_HALF_LENGTH, WALKWAY, 3});
    Part("Plinth", t, PrimitiveType::Box, SiegeModels::DARK_STONE, {0, 0.3f, 1.6f},
         {2 * WALL_HALF_LENGTH, 0.6f, 0.4f});
    // The slab covers z from -1.5 to 0.9 and ends where the merlons begin, so the two don't
    // overlap.
    Part("Walkway", t, PrimitiveType::Box, SiegeModels::DARK_STONE, {0, WALKWAY + 0.05f, -0.3f},
         {2 * WALL_HALF_LENGTH, 0.1f, 2.4f});
    // Battlements on the field side: merlons with gaps the hero shoots through.
    for (int i = -19; i <= 19; i += 2)
        Part("Merlon", t, PrimitiveType::Box, SiegeModels::STONE,
             {static_cast<float>(i), WALKWAY + 0.5f, 1.2f}, {1, 1, 0.6f});
    Part("BackRail", t, PrimitiveType::Box, SiegeModels::DARK_STONE, {0, WALKWAY + 0.35f, -1.65f},
         {2 * WALL_HALF_LENGTH, 0.7f, 0.3f});
    // Courses of darker stone on the field face so it reads as masonry.
    for (int row = 1; row <= 3; ++row)
        Part("Course", t, PrimitiveType::Box, SiegeModels::DARK_STONE, {0, row * 1.05f, 1.51f},
             {2 * WALL_HALF_LENGTH, 0.08f, 0.02f});
    // These x positions are repeated for the crowns in BuildWallImprovement, so a tower moved here
    // must be moved there as well.
    Tower(t, -14.0f);
    Tower(t, 14.0f);
}

}  // namespace

eng::GameObject* SiegeModels::BuildBaseWall(eng::Transform* parent) {
    eng::GameObject* wall = Group("BaseWall", parent);
    WallBody(&wall->GetTransform());
    return wall;
}

// Levels count from 0, as the name and the switch use them.
eng::GameObject* SiegeModels::BuildWallImprovement(eng::Transform* parent, int level) {
    eng::GameObject* model = Group("WallLevel_" + std::to_string(level), parent);
    eng::Transform* t = &model->GetTransform();
    // Each level's model is a whole wall: the base is hidden once any level is shown.
    WallBody(t);
    // A case adds its own parts only. The look of several levels together comes from their models
    // being shown at the same time, which is why decorations of different levels need different
    // depths.
    switch (level) {
        // Merlons stand on odd x and are 1 wide, so the gaps are centred on even x and a 0.9 wide
        // pavise fits in each. Pavises end at 4.7, below the merlon tops at 5.1, and the posts
        // stand on every second merlon from 5.1 to 5.4.
        case 0:
            // Wooden pavises in the crenels and iron-shod posts: cover that keeps the hero's view.
            for (int i = -18; i <= 18; i += 2)
                Part("Pavise", t, PrimitiveType::Box, WOOD, {static_cast<float>(i), WALKWAY + 0.3f, 1.3f},
                     {0.9f, 0.6f, 0.12f});
            for (int i = -19; i <= 19; i += 4)
                Part("Post", t, PrimitiveType::Box, DARK_WOOD, {static_cast<float>(i), WALKWAY + 1.15f, 1.2f},
                     {0.16f, 0.3f, 0.16f});
            break;
        case 1:
            // Iron plates and spikes on the field face.
            for (int i = -18; i <= 18; i += 3) {
                // The plates reach from z = 1.51 to 1.59, which hides the courses that end at
                // 1.52. At 2.4 wide and 3 apart they leave gaps of 0.6.
                Part("Plate", t, PrimitiveType::Box, IRON, {static_cast<float>(i), 2.2f, 1.55f},
                     {2.4f, 2.6f, 0.08f});
                // Gives s = -1 and 1, a pair of spikes per plate. Each starts at z = 1.55, inside
                // the plate, and sticks out to 2.25.
                for (int s = -1; s <= 1; s += 2)
                    Part("Spike", t, PrimitiveType::Box, IRON, {i + s * 0.6f, 1.2f, 1.9f},
                         {0.12f, 0.12f, 0.7f});
            }
            break;
        // Takes level 2 and also any other value outside 0 and 1.
        default:
            // Royal banners down the face and gilded crowns on the towers.
            for (int i = -10; i <= 10; i += 5) {
                // The front lies at z = 1.60, just ahead of the iron plates at 1.59, so banners
                // stay visible when the level 1 model is shown too.
                Part("Banner", t, PrimitiveType::Box, BANNER, {static_cast<float>(i), 3.0f, 1.58f},
                     {1.2f, 2.2f, 0.04f});
                Part("BannerBadge", t, PrimitiveType::Sphere, GOLD, {static_cast<float>(i), 3.3f, 1.62f},
                     {0.5f, 0.5f, 0.05f});
            }
            for (float x : {-14.0f, 14.0f}) {
                Part("Crown", t, PrimitiveType::Cylinder, GOLD, {x, 11.0f, 0}, {0.9f, 0.25f, 0.9f});
                // Shifted by 0.6 because the flag is 1.1 wide: its near edge falls at x + 0.05,
                // against the pole and not centred on it.
                Part("Flag", t, PrimitiveType::Box, BANNER, {x + 0.6f, 11.9f, 0}, {1.1f, 0.6f, 0.04f});
                Part("Pole", t, PrimitiveType::Cylinder, GOLD, {x, 11.7f, 0}, {0.08f, 0.8f, 0.08f});
            }
            break;
    }
    return model;
}

eng::GameObject* SiegeModels::BuildBarricade(eng::Transform* parent, float width) {
    eng::GameObject* barricade = Group("BarricadeModel", parent);
    eng::Transform* t = &barricade->GetTransform();
    // Counts the gaps, not the stakes. A width of 27 gives 49 gaps and, as the loop includes both
    // ends, 50 stakes about 0.551 apart. The width must be at least 0.55, since the loop divides
    // by this count.
    const int stakes = static_cast<int>(width / 0.55f);
    for (int i = 0; i <= stakes; ++i) {
        const float x = -width / 2 + width * static_cast<float>(i) / static_cast<float>(stakes);
        // Neighbours lean opposite ways by unequal angles, so the row looks rough.
        const float lean = (i % 2 == 0) ? 8.0f : -6.0f;
        eng::GameObject* stake = Part("Stake", t, PrimitiveType::Cylinder, i % 3 == 0 ? DARK_WOOD : WOOD,
                                      {x, 0.8f, 0}, {0.42f, 0.8f, 0.42f});
        stake->GetTransform().SetLocalEulerAngles({lean, 0, 0});
        // A child of the stake, so it leans along and inherits its scale: local y = 1.0 is the
        // stake's top, and the height of 0.35 becomes 0.28.
        Part("Point", &stake->GetTransform(), PrimitiveType::Sphere, WOOD, {0, 1.0f, 0}, {0.8f, 0.35f, 0.8f});
    }
    for (float y : {0.45f, 1.15f})
        Part("Beam", t, PrimitiveType::Box, DARK_WOOD, {0, y, 0.28f}, {width, 0.16f, 0.14f});
    return barricade;
}

eng::GameObject* SiegeModels::BuildLadder(eng::Transform* parent, float length) {
    eng::GameObject* ladder = Group("LadderModel", parent);
    eng::Transform* t = &ladder->GetTransform();
    for (int side : {-1, 1})
        Part("Rail", t, PrimitiveType::Box, WOOD, {side * 0.35f, length / 2, 0}, {0.12f, length, 0.12f});
    // Spacing is fixed, so length changes the number of rungs. A length of 3 gives six, from 0.4
    // to 2.65, as the next at 3.1 would be past the end.
    for (float y = 0.4f; y < length; y += 0.45f)
        Part("Rung", t, PrimitiveType::Box, DARK_WOOD, {0, y, 0}, {0.7f, 0.07f, 0.08f});
    // Iron hooks that bite into the battlements.
    for (int side : {-1, 1})
        Part("Hook", t, PrimitiveType::Box, IRON, {side * 0.35f, length, -0.15f}, {0.1f, 0.1f, 0.35f});
    return ladder;
}

// The nodes nest as Root, Platform, Handle, Bucket. Moving the platform therefore takes the arm
// and the seat with it, while chassis and wheels stay put.
SiegeModels::CatapultParts SiegeModels::BuildCatapult(eng::Transform* parent) {
    CatapultParts parts;
    parts.Root = Group("CatapultModel", parent);
    eng::Transform* t = &parts.Root->GetTransform();
    Part("Chassis", t, PrimitiveType::Box, DARK_WOOD, {0, 0.55f, 0}, {1.6f, 0.25f, 2.6f});
    for (int x : {-1, 1})
        for (int z : {-1, 1}) {
            eng::GameObject* wheel = Part("Wheel", t, PrimitiveType::Cylinder, DARK_WOOD,
                                          {x * 0.9f, 0.45f, z * 0.85f}, {0.9f, 0.08f, 0.9f});
            // Lays the cylinder's axis along x so the wheel stands upright. Its radius of 0.45
            // equals its height above ground, so it touches y = 0.
            wheel->GetTransform().SetLocalEulerAngles({0, 0, 90});
            Part("Hub", &wheel->GetTransform(), PrimitiveType::Cylinder, IRON, {0, 0, 0}, {0.3f, 1.3f, 0.3f});
        }
    parts.Platform = &Group("Platform", t)->GetTransform();
    Part("Deck", parts.Platform, PrimitiveType::Box, WOOD, {0, 0.75f, 0}, {1.4f, 0.12f, 2.2f});
    for (int x : {-1, 1}) {
        Part("Upright", parts.Platform, PrimitiveType::Box, WOOD, {x * 0.55f, 1.35f, 0.35f},
             {0.18f, 1.2f, 0.18f});
        Part("Brace", parts.Platform, PrimitiveType::Box, DARK_WOOD, {x * 0.55f, 1.1f, -0.1f},
             {0.12f, 0.9f, 0.12f})
            ->GetTransform()
            .SetLocalEulerAngles({-35, 0, 0});
    }
    Part("Axle", parts.Platform, PrimitiveType::Cylinder, IRON, {0, 1.9f, 0.35f}, {0.14f, 0.6f, 0.14f})
        ->GetTransform()
        .SetLocalEulerAngles({0, 0, 90});
    Part("CrossBar", parts.Platform, PrimitiveType::Box, DARK_WOOD, {0, 2.0f, 0.85f}, {1.3f, 0.16f, 0.16f});
    // The arm pivots on the axle; at rest it points back and a little up, the bucket at its end.
    parts.Handle = &Group("Handle", parts.Platform)->GetTransform();
    // The same point as the axle, so turning the handle swings the arm about it. Move both
    // together.
    parts.Handle->SetLocalPosition({0, 1.9f, 0.35f});
    // Carries the tilt of the resting arm, which leaves the handle's own rotation at zero when at
    // rest.
    eng::Transform* beam = &Group("Beam", parts.Handle)->GetTransform();
    beam->SetLocalEulerAngles({-15, 0, 0});
    Part("ArmMesh", beam, PrimitiveType::Box, WOOD, {0, 0, -1.0f}, {0.18f, 0.18f, 2.1f});
    Part("Bucket", beam, PrimitiveType::Cylinder, DARK_WOOD, {0, 0.15f, -2.05f}, {0.8f, 0.2f, 0.8f});
    // A node apart from the bucket mesh, whose uneven scale would squash anything parented to it.
    parts.Bucket = &Group("BucketSitPoint", beam)->GetTransform();
    parts.Bucket->SetLocalPosition({0, 0.3f, -2.05f});
    Part("Counterweight", beam, PrimitiveType::Box, IRON, {0, -0.2f, 0.25f}, {0.5f, 0.5f, 0.5f});
    return parts;
}

eng::GameObject* SiegeModels::BuildBarrel(eng::Transform* parent) {
    eng::GameObject* barrel = Group("BarrelModel", parent);
    eng::Transform* t = &barrel->GetTransform();
    // Centred on the origin, so the barrel turns about its middle and not its foot.
    Part("Staves", t, PrimitiveType::Cylinder, WOOD, {0, 0, 0}, {0.7f, 0.45f, 0.7f});
    for (float y : {-0.3f, 0.3f})
        Part("Hoop", t, PrimitiveType::Cylinder, BARREL_HOOP, {0, y, 0}, {0.74f, 0.05f, 0.74f});
    return barrel;
}

eng::GameObject* SiegeModels::BuildArrow(eng::Transform* parent, bool boss) {
    eng::GameObject* arrow = Group(boss ? "BossArrowModel" : "ArrowModel", parent);
    eng::Transform* t = &arrow->GetTransform();
    const float scale = boss ? 1.8f : 1.0f;
    // Scaling the root enlarges all the parts together: the 1.1 long shaft becomes 1.98 for a
    // boss. Code that sets this node's scale later would undo the boss size.
    t->SetLocalScale(glm::vec3(scale));
    // Along +z, so aligning the projectile with its flight points the tip forward.
    Part("Shaft", t, PrimitiveType::Box, boss ? BOSS_SHAFT : WOOD, {0, 0, 0}, {0.07f, 0.07f, 1.1f});
    Part("Tip", t, PrimitiveType::Box, IRON, {0, 0, 0.6f}, {0.16f, 0.16f, 0.2f});
    Part("Fletching", t, PrimitiveType::Box, FEATHER, {0, 0, -0.5f}, {0.25f, 0.02f, 0.22f});
    return arrow;
}

eng::GameObject* SiegeModels::BuildLandingCircle(eng::Transform* parent, float radius,
                                                 eng::Transform*& fill) {
    eng::GameObject* circle = Group("CircleVisuals", parent);
    eng::Transform* t = &circle->GetTransform();
    // Cylinders are 1 across at scale 1, so the scale is the diameter. A radius of 2 gives a ring
    // 4 wide and inner discs 3.44 wide.
    const float d = radius * 2.0f;
    // The discs' tops lie at 0.03, 0.04 and 0.06, so no two share a plane and flicker.
    Part("Ring", t, PrimitiveType::Cylinder, RING_RED, {0, 0.02f, 0}, {d, 0.01f, d});
    Part("Inner", t, PrimitiveType::Cylinder, {0.25f, 0.04f, 0.04f, 1}, {0, 0.03f, 0},
         {d * 0.86f, 0.01f, d * 0.86f});
    // The fill grows from the centre to the ring's inner edge; the visuals scale it from 0 to 1.
    // The fill's own origin is above the ring, so scaling it never sinks it below the ring.
    fill = &Group("Fill", t)->GetTransform();
    fill->SetLocalPosition({0, 0.05f, 0});
    Part("FillDisc", fill, PrimitiveType::Cylinder, FILL_RED, {0, 0, 0}, {d * 0.86f, 0.01f, d * 0.86f});
    return circle;
}

eng::GameObject* SiegeModels::BuildTrainRoller(eng::Transform* parent, eng::Transform*& roller) {
    eng::GameObject* train = Group("TrainModel", parent);
    eng::Transform* t = &train->GetTransform();
    for (int x : {-1, 1}) {
        Part("Yoke", t, PrimitiveType::Box, DARK_WOOD, {x * 1.45f, 0.75f, -0.7f}, {0.16f, 0.16f, 1.8f});
        Part("Bracket", t, PrimitiveType::Box, IRON, {x * 1.45f, 0.75f, 0.2f}, {0.22f, 0.5f, 0.22f});
    }
    Part("PushBar", t, PrimitiveType::Box, DARK_WOOD, {0, 0.95f, -1.55f}, {2.9f, 0.16f, 0.16f});
    roller = &Group("Roller", t)->GetTransform();
    // The node lies on the log's axis, at a height equal to the log's radius of 0.75, so the log
    // rests on the ground and spins in place.
    roller->SetLocalPosition({0, 0.75f, 0.2f});
    // Only the mesh is turned to lie along x. The roller node stays unrotated, so its own x axis
    // is the one to spin about.
    Part("Log", roller, PrimitiveType::Cylinder, WOOD, {0, 0, 0}, {1.5f, 1.3f, 1.5f})
        ->GetTransform()
        .SetLocalEulerAngles({0, 0, 90});
    for (int ring = -2; ring <= 2; ++ring)
        for (int k = 0; k < 6; ++k) {
            // Odd rings are turned by 30 degrees, half the spacing, so spikes of neighbouring
            // rings alternate. The bit test gives 1 for ring -1 as well, where a remainder would
            // give -1.
            const float angle =
                glm::radians(60.0f * static_cast<float>(k) + 30.0f * static_cast<float>(ring & 1));
            eng::GameObject* spike =
                Part("Spike", roller, PrimitiveType::Box, IRON,
                     {ring * 0.5f, 0.85f * std::cos(angle), 0.85f * std::sin(angle)}, {0.12f, 0.45f, 0.12f});
            spike->GetTransform().SetLocalEulerAngles({glm::degrees(angle) - 90.0f, 0, 0});
        }
    return train;
}
