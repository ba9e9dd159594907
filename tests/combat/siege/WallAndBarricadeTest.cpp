/*
 * Exercises wall, barricade and ladder code on components built by hand in a SiegeTestWorld. Climb
 * time is checked as a pure function; the other tests wire a controller's fields, call Initialize
 * and then ask for a level. Asking for a level changes what is shown and may sweep the kill zone,
 * so the tests look at both the models and the enemies standing there. Enemies are spawned and a
 * frame is run before the sweep that is meant to meet them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/siege/BarricadeController.h"
#include "combat/siege/BarricadeDynamicWall.h"
#include "combat/siege/LadderDestroyDetector.h"
#include "combat/siege/WallController.h"
#include "combat/siege/WallKillZone.h"
#include "combat/siege/WallLadderHandler.h"
#include "engine/physics/BoxCollider.h"
#include "tests/combat/siege/SiegeTestWorld.h"

using siege_test::SiegeTestWorld;

TEST(ClimbTime, WallAndLadderClimbsTakeASecondForNoTimeTheBarricadeTakesItsOwn) {
    struct Case {
        float Given;
        float WallOrLadder;
        float Barricade;
    };
    // The 0.001 row shows that there is no lower bound above zero: just zero and negative times
    // become 1 second for walls and ladders. The barricade hands back even -2 as it came.
    const Case cases[] = {
        {-2.0f, 1.0f, -2.0f}, {0.0f, 1.0f, 0.0f}, {0.001f, 0.001f, 0.001f}, {2.5f, 2.5f, 2.5f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(WallLadderHandler::EffectiveClimbTime(c.Given), c.WallOrLadder) << c.Given;
        EXPECT_FLOAT_EQ(BarricadeDynamicWall::EffectiveClimbTime(c.Given), c.Barricade) << c.Given;
    }
}

namespace {

// A wall of three improvement models with a kill zone 10 x 4 x 4 round (0, 2, 0).
struct WallWorld : SiegeTestWorld {
    // Initialize comes last because the controller needs its base, level list and kill zone wired
    // by then. The models start inactive, so a later true from Shown means that an improvement
    // switched that model on.
    WallWorld() {
        eng::GameObject* root = eng::GameObject::Create("Wall");
        Wall = root->AddComponent<WallController>();
        Wall->_originalWall = &eng::GameObject::Create("Base", &root->GetTransform())->GetTransform();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* model = eng::GameObject::Create("Level", &root->GetTransform());
            model->SetActive(false);
            Models.push_back(model);
            // Models and _availableConfig grow together, so index i in one is level i in the
            // other.
            Wall->_availableConfig.push_back(WallImprove_Config{&model->GetTransform()});
        }
        eng::GameObject* zone = eng::GameObject::Create("Zone");
        zone->GetTransform().SetPosition({0, 2, 0});
        zone->GetTransform().SetLocalScale({10, 4, 4});
        Wall->_killZone = zone->AddComponent<WallKillZone>();
        Wall->Initialize();
    }
    // There is no range check: level must be 0 to 2, and a negative value would turn into a huge
    // index.
    bool Shown(int level) const { return Models[static_cast<std::size_t>(level)]->ActiveSelf(); }
    bool BaseShown() const { return Wall->_originalWall->GetGameObject().ActiveSelf(); }

    WallController* Wall = nullptr;
    std::vector<eng::GameObject*> Models;
};

}  // namespace

TEST(WallController, AGainDuringTheRunAddsItsModelAndClearsTheWallOnce) {
    WallWorld world;
    // This runs before any enemy exists, so the check after the next frame also covers a sweep
    // that would merely come late.
    world.Wall->TryToImproveWallToLevel(0, false);  // re-applied at level start: no sweep
    siege_test::SiegeTestEnemy* onWall = world.Enemy({1, 1, 0}, 2);
    siege_test::SiegeTestEnemy* spared = world.Enemy({-1, 1, 0});
    // Stands inside the zone like the first enemy, so this flag alone is what keeps it alive.
    spared->CanBeKilledOnRevive = false;
    siege_test::SiegeTestEnemy* outside = world.Enemy({0, 0, 9});
    bool ladderForced = false;
    eng::GameObject* ladderTop = eng::GameObject::Create("LadderTop");
    // The ladder top lies inside the zone too (x within 5, y between 0 and 4), and its trigger
    // collider is what the sweep can find.
    ladderTop->GetTransform().SetPosition({3, 3, 0});
    ladderTop->AddComponent<eng::BoxCollider>()->SetIsTrigger(true);
    ladderTop->AddComponent<LadderDestroyDetector>()->OnForceDestroy.AddListener(
        [&] { ladderForced = true; });
    world.Frames(1);
    EXPECT_FALSE(onWall->IsDead()) << "re-applying a saved level sweeps nothing";

    // Going from level 0 straight to 2 shows that models add up but skipped levels are not filled
    // in: 0 stays, 1 stays hidden, 2 appears.
    world.Wall->TryToImproveWallToLevel(2, true);
    EXPECT_FALSE(world.BaseShown());
    EXPECT_TRUE(world.Shown(0)) << "a lower level shown before stays";
    EXPECT_FALSE(world.Shown(1));
    EXPECT_TRUE(world.Shown(2));
    EXPECT_TRUE(onWall->IsDead());
    EXPECT_FALSE(spared->IsDead());
    EXPECT_FALSE(outside->IsDead());
    EXPECT_TRUE(ladderForced);
    EXPECT_EQ(world.Deaths, 1);
    EXPECT_EQ(world.Logged("Enemy die multiple times"), 0) << "two colliders in the zone, one death";
}

TEST(WallController, ABadLevelKeepsTheLookAndSaysWhy) {
    struct Case {
        bool EmptyConfig;
        int Level;
        const char* Line;
    };
    // With an empty list level 0 is out of range as well, so the first row also fixes the order of
    // the checks: the missing config is reported first. Level 3 is the first index past the three
    // models.
    const Case cases[] = {{true, 0, "ERROR! No config for wall improvement"},
                          {false, 3, "ERROR! Target level-index out of config bounds"},
                          {false, -1, "ERROR! Target level-index out of config bounds"}};
    for (const Case& c : cases) {
        // A new world per case keeps the log counts apart; the last two cases expect the same
        // text, which would otherwise add up to 2.
        WallWorld world;
        if (c.EmptyConfig) world.Wall->_availableConfig.clear();
        world.Wall->TryToImproveWallToLevel(c.Level, true);
        EXPECT_TRUE(world.BaseShown()) << c.Line;
        EXPECT_EQ(world.Logged(c.Line), 1) << c.Line;
    }
}

TEST(BarricadeController, EveryLevelRaisesTheSameBarricadeWithAFreshSweep) {
    SiegeTestWorld world;
    eng::GameObject* root = eng::GameObject::Create("Barricade");
    auto* barricade = root->AddComponent<BarricadeController>();
    eng::GameObject* wallObject = eng::GameObject::Create("BarricadeWall", &root->GetTransform());
    barricade->_barricadeWall = wallObject->AddComponent<BarricadeDynamicWall>();
    barricade->_barricadeModelContainer =
        &eng::GameObject::Create("Model", &wallObject->GetTransform())->GetTransform();
    eng::GameObject* zone = eng::GameObject::Create("Zone");
    // Centred on the origin, the zone reaches 3 to each side in x, so the enemies at x 0 and x 1
    // are both inside.
    zone->GetTransform().SetLocalScale({6, 3, 3});
    barricade->_killZone = zone->AddComponent<WallKillZone>();
    barricade->Initialize();
    EXPECT_FALSE(wallObject->ActiveSelf());

    siege_test::SiegeTestEnemy* first = world.Enemy({0, 0, 0});
    world.Frames(1);
    barricade->TryToImproveWallToLevel(0);
    EXPECT_TRUE(wallObject->ActiveSelf());
    EXPECT_TRUE(first->IsDead());
    EXPECT_FLOAT_EQ(barricade->_barricadeModelContainer->GetLocalScale().y, 0.0f) << "the raise starts flat";
    // The raise has to be finished within 1.1 seconds, with the model back at full height.
    world.Seconds(1.1);
    EXPECT_FLOAT_EQ(barricade->_barricadeModelContainer->GetLocalScale().y, 1.0f);

    siege_test::SiegeTestEnemy* second = world.Enemy({1, 0, 0});
    world.Frames(1);
    // No level list was given to the barricade, so level 3 is as valid as level 0. The height
    // falling from 1 back to 0 proves that the raise starts over.
    barricade->TryToImproveWallToLevel(3);
    EXPECT_TRUE(second->IsDead()) << "a higher level raises the same barricade, sweeping again";
    EXPECT_FLOAT_EQ(barricade->_barricadeModelContainer->GetLocalScale().y, 0.0f);
}
