/*
 * Checks what the enemies' side gets from GameSceneObjectsMaster once a hero controller is set on
 * it: a climb time that takes the hero's factor for walls alone, and an aim point taken from the
 * hero's body. Both tests attach the component to a fresh object and give it the hero before
 * asking anything.
 */
#include <gtest/gtest.h>

#include "LevelTestWorld.h"
#include "combat/units/UnitsSceneContext.h"
#include "engine/core/GameObject.h"
#include "level/GameSceneObjectsMaster.h"

TEST(GameSceneObjectsMaster, OnlyTheWallClimbTakesTheHeroClimbTime) {
    leveltest::LevelWorld world({false});
    world.Hero->ClimbTimeMultiplyer = 1.5f;
    auto* master = eng::GameObject::Create("Registry")->AddComponent<GameSceneObjectsMaster>();
    master->SetPlayerController(world.Hero);
    struct Case {
        EnemyClimbType type;
        float expected;
    };
    // The factor is 1.5 and the base time 2, so the wall gives 2 * 1.5 = 3 while ladder and
    // barricade keep 2.
    for (auto [type, expected] : {Case{EnemyClimbType::Wall, 3.0f}, Case{EnemyClimbType::Ladder, 2.0f},
                                  Case{EnemyClimbType::Barricade, 2.0f}}) {
        EXPECT_FLOAT_EQ(master->GetCorrectClimbTime(type, 2.0f), expected) << static_cast<int>(type);
    }
}

TEST(GameSceneObjectsMaster, AimsAtTheHeroOnTheWalkwayAndTellsTheUnits) {
    leveltest::LevelWorld world({false});
    eng::GameObject* body = eng::GameObject::Create("Hero");
    body->GetTransform().SetPosition({-3.0f, 4.1f, -0.3f});
    world.Hero->Body = &body->GetTransform();
    auto* master = eng::GameObject::Create("Registry")->AddComponent<GameSceneObjectsMaster>();
    master->SetPlayerController(world.Hero);
    master->SetEnvironment(EnvironmentType::Winter);
    const glm::vec3 aim = master->GetPlayerPositionOnWall();
    EXPECT_FLOAT_EQ(aim.x, -3.0f);
    // Only the height differs from the body: it stands at y 4.1 and the aim is at 5, while x and z
    // are its own.
    EXPECT_FLOAT_EQ(aim.y, 5.0f);
    EXPECT_FLOAT_EQ(aim.z, -0.3f);
    EXPECT_EQ(UnitsSceneContext::PlayerTransform.Get(), &body->GetTransform());
    EXPECT_EQ(UnitsSceneContext::Environment, EnvironmentType::Winter);
}
