/*
 * Composes staged battle scenes and renders each one to an image, checking nothing beyond a zero
 * result from the run. A test skips itself unless the environment supplies a path prefix;
 * otherwise it creates an application with a screenshot request, installs rendering and UI, and
 * registers a scene builder before calling Run. Each builder calls Stage first, because Stage
 * registers the enemy templates and publishes the hero's transform before anything is spawned. The
 * hero's transform and the enemies' scene points are static state shared across tests, so a test
 * resets what it set once Run has returned.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "combat/enemies/EnemiesSceneContext.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/bosses/Boss_Giant.h"
#include "combat/enemies/bosses/Boss_Wizzard.h"
#include "combat/enemies/bosses/EnemyBossBrain_Giant.h"
#include "combat/enemies/bosses/EnemyBossBrain_Wizzard.h"
#include "combat/enemies/siege/IClimbersLadder.h"
#include "combat/enemies/siege/IWallClimbSpot.h"
#include "combat/units/BasicAliveUnit.h"
#include "combat/units/UnitsSceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "level/field/GameFieldBuilder.h"
#include "level/hero/WallTopBuilder.h"

// Developer compositions, not checks: with WW_BRAINS_SHOWCASE set to a path prefix (and
// WW_BRAINS_SHOWCASE_SIZE to WIDTHxHEIGHT, 540x960 by default) they draw, through SDL (its offscreen
// driver works), a wave at the wall with units climbing the wall and a placed ladder, and the three
// bosses at work, to <prefix>_wall.png and <prefix>_bosses.png.
namespace {

// A hero that can be attacked without consequence: damage, death and pausing are empty and IsDead
// stays false, so the staged fight cannot end before the picture is taken.
class ShowcaseHero : public BasicAliveUnit {
public:
    void Die() override {}
    void AcceptDamage(int, bool, bool, bool, WeaponType) override {}
    void PauseUnit() override {}
    void ResumeUnit() override {}
    bool IsDead() const override { return false; }
};

// One component answers for both a wall climb and a ladder climb, so the same set of points serves
// either; the tag given to the trigger in Spot tells the two apart. The pointers are null until
// Spot fills them, and the objects they refer to belong to the scene.
class ShowcaseClimbSpot : public eng::Component, public IWallClimbSpot, public IClimbersLadder {
public:
    eng::Transform* WallClimbPoint_Start() const override { return Start; }
    eng::Transform* WallClimbPoint_Exit() const override { return Exit; }
    eng::Transform* TeleportOnWallPoint() const override { return OnWall; }
    glm::vec3 RotationDuringClimbing() const override { return {20, 0, 0}; }
    glm::vec3 RotationAfterClimbing() const override { return {0, 0, 0}; }
    // The ladder keeps no record of who is on it, so any number of units may be on it at once.
    void AddEnemyToLadder(BasicEnemy*) override {}
    void RemoveEnemyFromLadder(BasicEnemy*) override {}
    eng::Transform* Start = nullptr;
    eng::Transform* Exit = nullptr;
    eng::Transform* OnWall = nullptr;
    eng::BoxCollider* Area = nullptr;
};

// Placed with SetPosition after parenting, so `at` is a world position whatever the parent is. A
// null parent gives a free-standing point, which is how the run targets and boss points are made.
eng::Transform* Point(eng::Transform* parent, glm::vec3 at) {
    eng::Transform* point = &eng::GameObject::Create("Point", parent)->GetTransform();
    point->SetPosition(at);
    return point;
}

// `centre` is the middle of the box, so a block standing on the ground needs half its height as y.
// The towers, 7.4 high and centred at 3.7, reach from 0 to 7.4.
void Block(glm::vec3 centre, glm::vec3 size, glm::vec4 colour) {
    eng::GameObject* object = eng::GameObject::Create("Scenery");
    object->GetTransform().SetPosition(centre);
    object->GetTransform().SetLocalScale(size);
    eng::MeshRenderer::AddPrimitive(*object, eng::PrimitiveType::Box, colour);
}

// The wall, its towers and the field, the hero on the walkway, and the camera behind him.
void Stage(eng::Container& container, glm::vec3 cameraAt = {9.0f, 10.0f, 19.0f}) {
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // From the field, off to the side: the wall's face with its climbers, the hero above, the wave below.
    cameraObject->GetTransform().SetPosition(cameraAt);
    // The aim is fixed near the foot of the wall while the position is a parameter, so a scene can
    // pull the camera up and back for a larger crowd and still keep the wall in view.
    cameraObject->GetTransform().LookAt({-1.0f, 2.5f, 2.0f});
    cameraObject->AddComponent<eng::Camera>()->BackgroundColor = {0.55f, 0.72f, 0.9f, 1};
    eng::GameObject* sun = eng::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<eng::Light>();
    eng::GameObject* ground = eng::GameObject::Create("Ground");
    ground->GetTransform().SetPosition({0, 0, 20});
    ground->GetTransform().SetLocalScale({80, 1, 60});
    eng::MeshRenderer::AddPrimitive(*ground, eng::PrimitiveType::Plane, {0.38f, 0.58f, 0.28f, 1});
    const glm::vec4 stone{0.62f, 0.6f, 0.56f, 1};
    // Three deep and centred on z = 0, the wall has its front face at z = 1.5. The climb points
    // and the ladder are placed by hand against that face, so moving it means moving them too.
    Block({0, WallTopBuilder::WALKWAY_TOP / 2, 0}, {40, WallTopBuilder::WALKWAY_TOP, 3}, stone);
    Block({0, WallTopBuilder::WALKWAY_TOP + 0.5f, 1.2f}, {40, 1, 0.6f}, {0.7f, 0.68f, 0.63f, 1});
    for (float x : {-14.0f, 14.0f}) Block({x, 3.7f, 0}, {4, 7.4f, 4}, {0.55f, 0.53f, 0.5f, 1});
    WallTopBuilder::Build();
    GameFieldBuilder::Build(container);
    eng::GameObject* hero = eng::GameObject::Create("Hero");
    hero->SetTag("Player");
    hero->GetTransform().SetPosition({0, WallTopBuilder::WALKWAY_TOP, -0.3f});
    hero->AddComponent<ShowcaseHero>();
    hero->AddComponent<eng::BoxCollider>()->SetSize({0.8f, 2, 0.8f});
    // The visible body is a child, so its scale squeezes only the capsule and leaves the hero's
    // own collider at the size set above.
    eng::GameObject* body = eng::GameObject::Create("HeroBody", &hero->GetTransform());
    body->GetTransform().SetLocalPosition({0, 0.9f, 0});
    body->GetTransform().SetLocalScale({0.6f, 0.9f, 0.6f});
    eng::MeshRenderer::AddPrimitive(*body, eng::PrimitiveType::Capsule, {0.2f, 0.35f, 0.85f, 1});
    UnitsSceneContext::PlayerTransform = &hero->GetTransform();
    // SpawnEnemy and the boss spawner look templates up by name, so this has to happen before the
    // first spawn.
    EnemyTemplates::RegisterTemplates();
}

// Builds a climbing place at `x`: the start in front of the wall, the exit slightly above the
// walkway's edge, and the standing place further in on the walkway. The parent object stays at the
// origin and holds the component, while the tagged trigger is a child of it. A unit that touches
// the trigger therefore has to look to the parent for the climb points.
ShowcaseClimbSpot* Spot(float x, const char* tag) {
    eng::GameObject* object = eng::GameObject::Create("ClimbSpot");
    auto* spot = object->AddComponent<ShowcaseClimbSpot>();
    spot->Start = Point(&object->GetTransform(), {x, 0, 2.1f});
    spot->Exit = Point(&object->GetTransform(), {x, WallTopBuilder::WALKWAY_TOP + 0.9f, 1.6f});
    spot->OnWall = Point(&object->GetTransform(), {x, WallTopBuilder::WALKWAY_TOP, 0.2f});
    eng::GameObject* area = eng::GameObject::Create(tag, &object->GetTransform());
    area->SetTag(tag);
    area->GetTransform().SetPosition({x, 1, 2.4f});
    spot->Area = area->AddComponent<eng::BoxCollider>();
    // As a trigger the box reports units entering it without blocking their way to the wall.
    spot->Area->SetIsTrigger(true);
    return spot;
}

// A ladder set against the wall at `x`: two rails and rungs.
void LadderModel(float x) {
    eng::GameObject* ladder = eng::GameObject::Create("Ladder");
    ladder->GetTransform().SetPosition({x, 0, 2.2f});
    // The ladder's origin is at its foot, so the tilt swings the top toward the wall while the
    // foot stays at z = 2.2. Rails and rungs are children placed in local coordinates and lean
    // with it.
    ladder->GetTransform().SetEulerAngles({-12, 0, 0});
    const glm::vec4 wood{0.55f, 0.36f, 0.18f, 1};
    for (float side : {-0.35f, 0.35f}) {
        eng::GameObject* rail = eng::GameObject::Create("Rail", &ladder->GetTransform());
        rail->GetTransform().SetLocalPosition({side, 2.6f, 0});
        rail->GetTransform().SetLocalScale({0.08f, 5.2f, 0.08f});
        eng::MeshRenderer::AddPrimitive(*rail, eng::PrimitiveType::Box, wood);
    }
    for (int i = 0; i < 9; ++i) {
        eng::GameObject* rung = eng::GameObject::Create("Rung", &ladder->GetTransform());
        // Rungs run from 0.4 for the first to 0.4 + 0.55 * 8 = 4.8 for the ninth, inside the
        // rails' 5.2 length. Changing the count or spacing needs the rails checked as well.
        rung->GetTransform().SetLocalPosition({0, 0.4f + 0.55f * static_cast<float>(i), 0});
        rung->GetTransform().SetLocalScale({0.7f, 0.06f, 0.06f});
        eng::MeshRenderer::AddPrimitive(*rung, eng::PrimitiveType::Box, wood);
    }
}

// Places the copy before Initialize, so the unit starts its behaviour from `at` and not from where
// the template put it. The template must carry an Enemy component, as the result is used
// unchecked; bosses are spawned through BasicEnemy in their own test instead. Stats not set here
// keep their defaults.
Enemy* SpawnEnemy(eng::Container& container, EnemyType type, glm::vec3 at, eng::Transform* wallTarget) {
    eng::GameObject* copy = eng::Prefabs::Instantiate(EnemyTemplates::TemplateName(type), container);
    copy->GetTransform().SetPosition(at);
    // Half a turn makes the unit face the wall, which lies toward smaller z.
    copy->GetTransform().SetEulerAngles({0, 180, 0});
    auto* enemy = copy->GetComponent<Enemy>();
    EnemyUnitStats stats;
    stats.MaxHealth = 100;
    stats.MoveSpeed = 2.0f;
    stats.ClimbTime_wall = 3.0f;
    stats.ClimbTime_ladder = 2.0f;
    enemy->Initialize(stats, wallTarget, nullptr);
    return enemy;
}

eng::LaunchOptions ShowcaseOptions(const std::string& path) {
    eng::LaunchOptions options;
    int width = 540;
    int height = 960;
    // The defaults survive whatever sscanf fails to read: "800x600" replaces both, "800" alone
    // changes the width and leaves the height at 960, and text without a leading number changes
    // neither.
    if (const char* size = std::getenv("WW_BRAINS_SHOWCASE_SIZE"))
        std::sscanf(size, "%dx%d", &width, &height);
    options.ScreenWidth = width;
    options.ScreenHeight = height;
    options.Screenshots.push_back({3.0, path});
    return options;
}

}  // namespace

TEST(BrainsShowcase, AWaveAtTheWallWithClimbersOnTheWallAndOnALadder) {
    const char* prefix = std::getenv("WW_BRAINS_SHOWCASE");
    if (prefix == nullptr) GTEST_SKIP() << "set WW_BRAINS_SHOWCASE to a path prefix to draw the showcase";
    eng::Application app(ShowcaseOptions(std::string(prefix) + "_wall.png"));
    eng::RenderSystem::Install(app);
    eng::UiSystem::Install(app);
    // The scene builder captures the container by reference, so it is declared out here, where it
    // lives until Run has returned.
    eng::Container container;
    eng::SceneManager::RegisterScene(0, "Boot", [&container](eng::Scene&) {
        Stage(container);
        const EnemyType kinds[] = {EnemyType::SwordsMan, EnemyType::Robot, EnemyType::Robot_With_Shield,
                                   EnemyType::Robot_With_Axe, EnemyType::Assasin};
        // Climbers running in from further and further out, so they hang at every height of the wall.
        int n = 0;
        for (float x : {-9.0f, -6.0f, -3.0f, 3.0f, 6.0f, 9.0f}) {
            ShowcaseClimbSpot* spot = Spot(x, "Wall_Enter");
            // The start distance grows by 1.4 per climber, from z = 3.0 for the first to 10.0 for
            // the sixth, which staggers their arrival. With five kinds, the sixth climber is a
            // SwordsMan again.
            SpawnEnemy(container, kinds[n % 5], {x, 0, 3.0f + 1.4f * static_cast<float>(n)}, spot->Start);
            ++n;
        }
        // The model is scenery only; climbing works through the spot created next, at the same x
        // and with the ladder's tag.
        LadderModel(0.0f);
        ShowcaseClimbSpot* ladder = Spot(0.0f, "DynamicLadder_Enter");
        for (int i = 0; i < 2; ++i)
            SpawnEnemy(container, EnemyType::SwordsMan, {0, 0, 3.0f + 3.0f * static_cast<float>(i)},
                       ladder->Start);
        // The wave still coming across the field.
        for (int i = 0; i < 14; ++i) {
            // The fourteen units stand 1.6 apart from x = -10.5 to 10.3, in four staggered rows
            // between z = 11 and 18.5. Each gets its own target at the same x, so they run
            // straight in and don't crowd to one point.
            const float x = -10.5f + 1.6f * static_cast<float>(i);
            eng::Transform* target = Point(nullptr, {x, 0, 2.2f});
            SpawnEnemy(container, kinds[i % 5], {x, 0, 11.0f + static_cast<float>(i % 4) * 2.5f}, target);
        }
    });
    EXPECT_EQ(app.Run(), 0);
    UnitsSceneContext::PlayerTransform = {};
}

TEST(BrainsShowcase, TheThreeBossesAtWork) {
    const char* prefix = std::getenv("WW_BRAINS_SHOWCASE");
    if (prefix == nullptr) GTEST_SKIP() << "set WW_BRAINS_SHOWCASE to a path prefix to draw the showcase";
    eng::Application app(ShowcaseOptions(std::string(prefix) + "_bosses.png"));
    eng::RenderSystem::Install(app);
    eng::UiSystem::Install(app);
    eng::Container container;
    eng::SceneManager::RegisterScene(0, "Boot", [&container](eng::Scene&) {
        Stage(container, {8.0f, 21.0f, 24.0f});
        // Drops whatever an earlier test left behind; the points must then be set before the
        // bosses below are spawned, because those get no wall target.
        EnemiesSceneContext::Clear();
        EnemiesSceneContext::MainPoint = Point(nullptr, {5.0f, 0, 13.0f});
        EnemiesSceneContext::AvailablePoints = {Point(nullptr, {-7, 0, 10}), Point(nullptr, {-3, 0, 12})};
        EnemiesSceneContext::WallCenterPoint = Point(nullptr, {0, WallTopBuilder::WALKWAY_TOP, 0});
        EnemiesSceneContext::GiantHitWidgetSpawnPoint = Point(nullptr, {0, 5.1f, -0.3f});
        EnemyUnitStats stats;
        stats.MaxHealth = 1500;
        stats.AttackPoints = 20;
        // The shared stats are captured by reference and only the speed is rewritten per boss
        // type, so health and attack points are the same for all three.
        auto spawn = [&container, &stats](EnemyType type, glm::vec3 at) {
            eng::GameObject* copy = eng::Prefabs::Instantiate(EnemyTemplates::TemplateName(type), container);
            copy->GetTransform().SetPosition(at);
            copy->GetTransform().SetEulerAngles({0, 180, 0});
            stats.MoveSpeed = EnemyTemplates::BossAgentSpeed(type);
            auto* boss = copy->GetComponent<BasicEnemy>();
            boss->Initialize(stats, nullptr, nullptr);
            return boss;
        };
        // The barrel thrower on its way to the field's main point, then picking up a barrel.
        spawn(EnemyType::Boss, {-6.0f, 0, 11.5f});
        // The giant at the foot of the wall, punching at the hero: its mark fills on the walkway.
        auto* giant = static_cast<Boss_Giant*>(spawn(EnemyType::Boss_Giant, {1.5f, 0, 4.5f}));
        eng::GameObject* zone = eng::GameObject::Create("Zone");
        zone->SetTag(EnemyBossBrain_Giant::ACTIVATION_ZONE_TAG);
        auto* zoneBox = zone->AddComponent<eng::BoxCollider>();
        zoneBox->SetIsTrigger(true);
        // The trigger is reported by hand, so the giant counts as inside the zone at once and
        // needn't walk into it. Only the collider's tag is set up; the zone object is never
        // positioned.
        giant->_brain->OnTriggerEnter(*zoneBox);
        // The delayed call holds a Ref and tests it before use, so nothing is called if the giant
        // is gone by then. The 2.2 delay falls before the screenshot at 3.0, which leaves the mark
        // time to fill.
        eng::Ref<Boss_Giant> giantRef(giant);
        eng::Tweens::DelayedCall(2.2f, [giantRef] {
            if (giantRef) giantRef->_brain->DetectPlayerMekeRange_Enter();
        });
        // The wizard at the main point with the ring it has just summoned (no spawner here: the ring is
        // placed by hand where the batch stands).
        auto* wizard = static_cast<Boss_Wizzard*>(spawn(EnemyType::Boss_Wizzard, {5.0f, 0, 13.0f}));
        // The amount is set before the batch is created, so that it applies to this ring. The
        // batch only describes units; the loop spawns them from each entry's type, position and
        // target.
        wizard->_brain->_amountEnemiesToSummon = 4;
        for (const auto& entry : wizard->_brain->CreateEnemiesBatch(WizzardBatchSpawnPositionType::Circel))
            SpawnEnemy(container, entry.EnemyToSpawn, entry.SpawnPos, entry.MoveToPos.Get());
    });
    EXPECT_EQ(app.Run(), 0);
    EnemiesSceneContext::Clear();
    UnitsSceneContext::PlayerTransform = {};
}

// Two hundred units on the field in one frame: the draw calls of that frame go to the test's output.
TEST(BrainsShowcase, TwoHundredUnitsOnTheField) {
    const char* prefix = std::getenv("WW_BRAINS_SHOWCASE");
    if (prefix == nullptr) GTEST_SKIP() << "set WW_BRAINS_SHOWCASE to a path prefix to draw the showcase";
    eng::Application app(ShowcaseOptions(std::string(prefix) + "_200.png"));
    eng::RenderSystem::Install(app);
    eng::UiSystem::Install(app);
    eng::Container container;
    eng::SceneManager::RegisterScene(0, "Boot", [&container](eng::Scene&) {
        Stage(container, {8.0f, 24.0f, 40.0f});
        const EnemyType kinds[] = {EnemyType::SwordsMan, EnemyType::Robot, EnemyType::Assasin,
                                   EnemyType::Robot_With_Axe, EnemyType::Archer};
        for (int i = 0; i < 200; ++i) {
            // Twenty columns by ten rows. Unit 47 falls in column 7 and row 2, so x = -12 + 8.4 =
            // -3.6 and z = 4 + 3.2 = 7.2. As 20 is a multiple of 5, a whole column shares one
            // kind.
            const float x = -12.0f + 1.2f * static_cast<float>(i % 20);
            const int row = i / 20;
            const float z = 4.0f + 1.6f * static_cast<float>(row);
            SpawnEnemy(container, kinds[i % 5], {x, 0, z}, Point(nullptr, {x, 0, 2.2f}));
        }
        eng::Tweens::DelayedCall(2.5f, [] {
            // The count is printed for a person to read and has no limit to pass; without a render
            // system nothing is printed.
            if (eng::RenderSystem* render = eng::RenderSystem::Instance())
                std::printf("Draw calls of a frame with 200 units: %d\n", render->LastDrawCalls());
        });
    });
    EXPECT_EQ(app.Run(), 0);
    UnitsSceneContext::PlayerTransform = {};
}
