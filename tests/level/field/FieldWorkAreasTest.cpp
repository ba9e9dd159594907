#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/handlers/EnemyActionHandler_ProjectileThrow.h"
#include "combat/enemies/handlers/EnemyActionHandler_Run.h"
#include "combat/enemies/handlers/EnemyActionHandler_Shooter.h"
#include "combat/units/UnitsSceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/di/Container.h"
#include "level/field/GameFieldBuilder.h"
#include "level/hero/WallHeroBuilder.h"
#include "level/hero/WallTopBuilder.h"

namespace {

// The real field and the game's enemy templates, a hero's place on the walkway, 60 frames a second.
struct FieldWorld {
    FieldWorld() {
        app.Boot();
        WallTopBuilder::Build();
        GameFieldBuilder::Build(container);
        EnemyTemplates::RegisterTemplates();
        hero = &eng::GameObject::Create("Hero")->GetTransform();
        hero->SetPosition({0.0f, WallTopBuilder::WALKWAY_TOP, -0.3f});
        UnitsSceneContext::PlayerTransform = hero;
    }
    ~FieldWorld() { UnitsSceneContext::PlayerTransform = {}; }

    Enemy* Spawn(EnemyType type, float x) {
        auto* unit = eng::Prefabs::Instantiate<Enemy>(EnemyTemplates::TemplateName(type), container);
        unit->GetTransform().SetPosition({x, 0.0f, GameFieldBuilder::SPAWN_LINE_Z});
        unit->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        wall = &eng::GameObject::Create("WallTarget")->GetTransform();
        wall->SetPosition({x, 0.0f, GameFieldBuilder::WALL_LINE_Z});
        EnemyUnitStats stats;
        stats.MaxHealth = 100;
        stats.MoveSpeed = 3.0f;
        unit->Initialize(stats, wall, nullptr);
        return unit;
    }

    eng::Application app{eng::Application::HeadlessOptions()};
    eng::Container container;
    eng::Transform* hero = nullptr;
    eng::Transform* wall = nullptr;
};

}  // namespace

// A thrower stops at its line, throws once and runs on toward the wall.
TEST(FieldWorkAreas, ABarrelThrowerThrowsOnceAtItsLineAndRunsOn) {
    FieldWorld world;
    Enemy* thrower = world.Spawn(EnemyType::BarrelThrower, 4.8f);
    EnemyMasterBrain* brain = thrower->GetComponent<EnemyMasterBrain>();
    ASSERT_NE(brain, nullptr);
    int visits = 0;
    float throwZ = 0.0f;
    const IEnemyActionHandler* before = brain->CurrentHandler();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        world.app.RunFrame();
        const IEnemyActionHandler* now = brain->CurrentHandler();
        if (now != before && now == brain->_projectileThrowHandler.Get()) {
            ++visits;
            throwZ = thrower->GetTransform().GetPosition().z;
        }
        before = now;
    }
    EXPECT_EQ(visits, 1);
    EXPECT_NEAR(throwZ, GameFieldBuilder::THROW_LINE_Z, 1.5f);
    EXPECT_LT(thrower->GetTransform().GetPosition().z, GameFieldBuilder::THROW_LINE_Z - 3.0f) << "ran on";
}

// An archer takes its stand at its line for good, in the hero's sight from both ends of the walkway
// wherever on the line it stands; one that comes by past the line's end runs on to the wall.
TEST(FieldWorkAreas, AnArcherStandsOnlyWhereTheHeroSeesItFromAnywhereOnTheWalkway) {
    struct Case {
        float X;
        bool Stands;
    };
    for (const Case& c : {Case{-8.0f, true}, Case{9.6f, true}, Case{12.5f, false}}) {
        SCOPED_TRACE(c.X);
        FieldWorld world;
        Enemy* archer = world.Spawn(EnemyType::Archer, c.X);
        EnemyMasterBrain* brain = archer->GetComponent<EnemyMasterBrain>();
        ASSERT_NE(brain, nullptr);
        world.app.RunFrames(60 * 20);
        const glm::vec3 at = archer->GetTransform().GetPosition();
        if (c.Stands) {
            EXPECT_EQ(brain->CurrentHandler(), brain->_shooterHandler.Get());
            EXPECT_NEAR(at.z, GameFieldBuilder::ARCHER_LINE_Z, 1.5f);
        } else {
            EXPECT_NE(brain->CurrentHandler(), brain->_shooterHandler.Get());
            EXPECT_LT(at.z, GameFieldBuilder::ARCHER_LINE_Z - 1.0f) << "ran on";
        }
    }
    // The line's ends, and a body's width beyond, from the walkway's ends, front and back.
    const float end = GameFieldBuilder::ARCHER_LINE_HALF_WIDTH + 0.5f;
    for (float x : {WallHeroBuilder::CAMERA_MIN_X, WallHeroBuilder::CAMERA_MAX_X})
        for (float z : {-1.2f, 1.2f})
            for (float side : {-1.0f, 1.0f}) {
                const glm::vec3 hero{x, WallTopBuilder::WALKWAY_TOP, z};
                const glm::vec3 stand{side * end, 0.0f, GameFieldBuilder::ARCHER_LINE_Z + 0.5f};
                EXPECT_LT(glm::distance(hero, stand), WallHeroBuilder::SIGHT_RADIUS);
            }
}
