/*
 * Follows a thrown projectile from launch to landing in a headless world with one hero and one
 * thrower. LaunchProjectile puts a "Projectile" object and a landing circle into the scene at
 * once, aimed at where the hero stands at that moment; when the flight time is over, a hero inside
 * the circle is hurt. The tests launch through ThrowWorld, step the clock with Seconds and read
 * the damage from the hero's Hits list. The last test needs no world and loads the projectile
 * table from the content folder.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/siege/BarrelTouchDownArea.h"
#include "combat/siege/ProjectileConfigCollection.h"
#include "combat/siege/ProjectileThrowConfig.h"
#include "combat/siege/SiegeTemplates.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/serial/json/ContentLoader.h"
#include "tests/combat/siege/SiegeTestWorld.h"

using siege_test::SiegeTestHero;
using siege_test::SiegeTestWorld;

namespace {

// A thrower at (0, 1, 12) throwing barrels of 7 damage in a 1 s flight at a hero on the wall.
struct ThrowWorld : SiegeTestWorld {
    // Order matters: the templates are registered and the table is bound before
    // AddProjectileThrower gets the container, and the hero exists before its transform becomes
    // the target. The table holds a barrel entry alone, so other kinds have no data in this world.
    explicit ThrowWorld(int heroColliders = 1) {
        SiegeTemplates::Register();
        auto table = std::make_shared<ProjectileConfigCollection>();
        auto barrel = std::make_shared<ProjectileConfig>();
        barrel->PrijectileType = PrijectileType::Barrel;
        barrel->DamagePoints = 7;
        barrel->FlyDuration = 1.0f;
        barrel->JumpPower = 3.0f;
        barrel->ProjectilePrefab = SiegeTemplates::BARREL;
        barrel->TouchDownAreaPrefab = SiegeTemplates::TOUCH_DOWN_AREA;
        table->ProjectileConfigs.push_back(barrel);
        Container.BindInstance(table).AsSingle();
        HeroUnit = Hero({2.0f, 4.1f, 0.0f}, heroColliders);
        eng::GameObject* thrower = eng::GameObject::Create("Thrower");
        thrower->GetTransform().SetPosition({0, 1, 12});
        Thrower = SiegeTemplates::AddProjectileThrower(*thrower, Container, PrijectileType::Barrel, nullptr);
        Thrower->InitializeBarrelThrowTarget(&HeroUnit->GetTransform());
    }
    BarrelTouchDownArea* Circle() const { return eng::SceneManager::FindObjectOfType<BarrelTouchDownArea>(); }
    // Returns the first transform named "Projectile", or null when there is none. With two flights
    // up it gives whichever the scene lists first, so it suits tests with a single launch.
    eng::Transform* Flying() const {
        for (eng::Transform* t : eng::SceneManager::FindObjectsOfType<eng::Transform>())
            if (t->GetGameObject().GetName() == "Projectile") return t;
        return nullptr;
    }

    SiegeTestHero* HeroUnit = nullptr;
    ProjectileThrowConfig* Thrower = nullptr;
};

}  // namespace

TEST(ProjectileThrow, TheCircleLiesWhereTheHeroStoodAndHurtsOnlyIfTheHeroStayed) {
    struct Case {
        glm::vec3 HeroAtLanding;
        std::size_t Hits;
    };
    // The second hero ends about 0.71 from the aimed spot (0.5 along both x and z) and is still
    // hit; the third ends 4 away and is spared.
    const Case cases[] = {{{2.0f, 4.1f, 0.0f}, 1}, {{2.5f, 4.1f, 0.5f}, 1}, {{6.0f, 4.1f, 0.0f}, 0}};
    for (const Case& c : cases) {
        ThrowWorld world;
        world.Thrower->LaunchProjectile();
        BarrelTouchDownArea* circle = world.Circle();
        ASSERT_NE(circle, nullptr);
        // The circle takes x and z from the hero but its height from the wall top, not from the
        // hero's 4.1.
        EXPECT_EQ(circle->GetTransform().GetPosition(),
                  glm::vec3(2.0f, ProjectileThrowConfig::WALL_TOP_HEIGHT, 0.0f));
        // These 32 frames reach mid-flight, so the hero moves with the circle already laid. The
        // 0.6 s below rounds to 38 frames, and 70 frames are about 1.09 s, just past the 1 s
        // landing.
        world.Seconds(0.5);
        world.HeroUnit->GetTransform().SetPosition(c.HeroAtLanding);
        world.Seconds(0.6);
        ASSERT_EQ(world.HeroUnit->Hits.size(), c.Hits) << c.HeroAtLanding.x;
        if (c.Hits > 0) EXPECT_EQ(world.HeroUnit->Hits[0], 7);
    }
}

TEST(ProjectileThrow, AHeroWithTwoCollidersInTheCircleIsHitOnce) {
    ThrowWorld world(2);
    world.Thrower->LaunchProjectile();
    // This is 77 frames, 13 more than the flight takes, so a second hit from the other collider
    // would have time to show.
    world.Seconds(1.2);
    EXPECT_EQ(world.HeroUnit->Hits.size(), 1u);
}

TEST(ProjectileThrow, APauseFreezesTheFlightAndTheCircleAndTheResumeLandsThemTogether) {
    ThrowWorld world;
    world.Thrower->LaunchProjectile();
    world.Seconds(0.5);
    eng::Transform* flying = world.Flying();
    BarrelTouchDownArea* circle = world.Circle();
    ASSERT_NE(flying, nullptr);
    ASSERT_NE(circle, nullptr);
    // Position and scale are copied by value, so the checks after the pause compare with this
    // frame and not with the live objects.
    const glm::vec3 midAir = flying->GetPosition();
    const glm::vec3 fill = circle->_fillCircle->GetLocalScale();
    EXPECT_GT(fill.x, 0.3f);
    EXPECT_LT(fill.x, 0.7f);
    SiegeTestWorld::Pause();
    // The pause lasts three whole flight times; anything still running on the clock would have
    // landed by its end.
    world.Seconds(3.0);
    EXPECT_EQ(flying->GetPosition(), midAir);
    EXPECT_EQ(circle->_fillCircle->GetLocalScale(), fill);
    EXPECT_TRUE(world.HeroUnit->Hits.empty());
    SiegeTestWorld::Resume();
    // The Ref turns false once the object is destroyed, which the bare pointer cannot show.
    eng::Ref<eng::Transform> projectile(flying);
    // 0.45 s rounds to 29 frames, so 61 of the 64 flight frames have run and the barrel is still
    // up. The next 0.1 s adds 6, and the landing falls among them.
    world.Seconds(0.45);
    EXPECT_TRUE(projectile) << "half the flight was left";
    EXPECT_TRUE(world.HeroUnit->Hits.empty());
    world.Seconds(0.1);
    EXPECT_FALSE(projectile);
    EXPECT_EQ(world.HeroUnit->Hits.size(), 1u) << "the barrel lands as the circle fills";
}

TEST(ProjectileThrow, EveryFlightInTheAirHoldsWithThePause) {
    ThrowWorld world;
    world.Thrower->LaunchProjectile();
    world.Seconds(0.25);
    world.Thrower->LaunchProjectile();  // a shooter's second arrow while the first flies
    // At the pause the flights have run 32 and 16 frames. A pause that held just the newer one
    // would let the first land during the 2 s wait; after the resume, 64 frames cover the
    // remaining 32 and 48.
    world.Seconds(0.25);
    SiegeTestWorld::Pause();
    world.Seconds(2.0);
    EXPECT_TRUE(world.HeroUnit->Hits.empty());
    SiegeTestWorld::Resume();
    world.Seconds(1.0);
    EXPECT_EQ(world.HeroUnit->Hits.size(), 2u);
}

TEST(ProjectileThrow, AKindWithoutDataIsLoggedOnceAndNeverThrown) {
    ThrowWorld world;
    eng::GameObject* archer = eng::GameObject::Create("Archer");
    ProjectileThrowConfig* arrows =
        SiegeTemplates::AddProjectileThrower(*archer, world.Container, PrijectileType::Arrow, nullptr);
    arrows->InitializeBarrelThrowTarget(&world.HeroUnit->GetTransform());
    EXPECT_EQ(world.Logged("No data for projectile type: Arrow"), 1);
    arrows->LaunchProjectile();
    arrows->LaunchProjectile();
    EXPECT_EQ(world.Circle(), nullptr);
    // The shorter text matches a message about any kind, and the count is still the one from
    // before the two launches.
    EXPECT_EQ(world.Logged("No data for projectile type"), 1);
}

TEST(ProjectileThrow, AnAlignedProjectileFacesFromItsStartToTheHero) {
    struct Case {
        bool Held;
        glm::vec3 Forward;
    };
    // The hero at (2, 4.1, 0); the thrower at (0, 1, 12), its held model (if any) at (2, 4.1, 6).
    const Case cases[] = {{false, glm::normalize(glm::vec3(2.0f, 3.1f, -12.0f))},
                          {true, {0.0f, 0.0f, -1.0f}}};
    for (const Case& c : cases) {
        ThrowWorld world;
        // ThrowWorld has already set the target once, so it is set again below with the flag in
        // place.
        world.Container.Resolve<ProjectileConfigCollection>()->ProjectileConfigs[0]->AllignWithDirection =
            true;
        world.Thrower->InitializeBarrelThrowTarget(&world.HeroUnit->GetTransform());
        if (c.Held) {
            eng::GameObject* hand = eng::GameObject::Create("Held", &world.Thrower->GetTransform());
            hand->GetTransform().SetPosition({2.0f, 4.1f, 6.0f});
            world.Thrower->_fakeProjectileModel = &hand->GetTransform();
        }
        world.Thrower->LaunchProjectile();
        eng::Transform* flying = world.Flying();
        ASSERT_NE(flying, nullptr);
        const glm::vec3 forward = flying->Forward();
        EXPECT_NEAR(forward.x, c.Forward.x, 1e-4f) << c.Held;
        EXPECT_NEAR(forward.y, c.Forward.y, 1e-4f) << c.Held;
        EXPECT_NEAR(forward.z, c.Forward.z, 1e-4f) << c.Held;
        if (c.Held) EXPECT_FALSE(world.Thrower->_fakeProjectileModel->GetGameObject().ActiveSelf());
    }
}

TEST(ProjectileConfigCollection, TheShippedTableLoadsCleanWithEveryKind) {
    eng::ContentReport report;
    auto table = eng::ContentLoader::Load<ProjectileConfigCollection>(
        std::filesystem::path(WW_SOURCE_DIR) / "content" / ProjectileConfigCollection::CONTENT_FILE, &report);
    EXPECT_TRUE(report.Clean());
    for (PrijectileType type : {PrijectileType::Barrel, PrijectileType::Arrow, PrijectileType::BossArrow}) {
        auto config = table->GetProjectileConfig(type);
        ASSERT_NE(config, nullptr) << eng::EnumToString(type);
        EXPECT_GT(config->FlyDuration, 0.0f);
        // A curve ending at another value would finish the flight short of its target or beyond
        // it.
        EXPECT_FLOAT_EQ(config->AnimationCurve.Evaluate(1.0f), 1.0f) << "a flight ends where it aims";
    }
}
