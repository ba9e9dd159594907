/*
 * Lets a giant boss chase a motionless hero across the built field and checks that its permission
 * to attack appears only close to the wall. The hero is a bare transform, published before the
 * giant is spawned so that there is something to chase.
 */
#include <gtest/gtest.h>

#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/bosses/Boss_Giant.h"
#include "combat/enemies/bosses/EnemyBossBrain_Giant.h"
#include "combat/units/UnitsSceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Prefabs.h"
#include "engine/di/Container.h"
#include "level/field/GameFieldBuilder.h"
#include "level/hero/WallTopBuilder.h"

// On the real field the giant chasing the hero may punch only once it has come near the wall.
TEST(GiantActivationZone, TheGiantMayPunchOnlyNearTheWall) {
    eng::LogCapture log;
    eng::Application app{eng::Application::HeadlessOptions()};
    app.Boot();
    eng::Container container;
    WallTopBuilder::Build();
    GameFieldBuilder::Build(container);
    EnemyTemplates::RegisterTemplates();
    eng::Transform* hero = &eng::GameObject::Create("Hero")->GetTransform();
    hero->SetPosition({0.0f, WallTopBuilder::WALKWAY_TOP, -0.3f});
    UnitsSceneContext::PlayerTransform = hero;
    auto* giant =
        eng::Prefabs::Instantiate<Boss_Giant>(EnemyTemplates::TemplateName(EnemyType::Boss_Giant), container);
    ASSERT_NE(giant, nullptr);
    giant->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    EnemyUnitStats stats;
    stats.MaxHealth = 1600;
    stats.MoveSpeed = EnemyTemplates::BossAgentSpeed(EnemyType::Boss_Giant);
    giant->Initialize(stats, nullptr, nullptr);
    // Sixty frames from z = 20 leave the giant well out on the field, which shows that the
    // permission is not simply granted from the start.
    app.RunFrames(60);
    EXPECT_FALSE(giant->_brain->CanAttack());
    // Stops at the first frame that allows an attack, so the position checked below is where
    // permission was gained. The cap of 2400 frames ends the test if it never comes.
    for (int frame = 0; frame < 60 * 40 && !giant->_brain->CanAttack(); ++frame) app.RunFrame();
    EXPECT_TRUE(giant->_brain->CanAttack());
    EXPECT_LT(giant->GetTransform().GetPosition().z,
              GameFieldBuilder::WALL_LINE_Z + GameFieldBuilder::GIANT_ZONE_DEPTH + 2.0f);
    UnitsSceneContext::PlayerTransform = {};
}
