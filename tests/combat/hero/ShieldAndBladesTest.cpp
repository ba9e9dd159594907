/*
 * Exercises the two hero parts that take or deal hits: a shield that absorbs a set number of hits
 * and then reloads, and a ring of blades that circles the hero. The fixture builds both on one
 * hero object and disables them, and each test then turns a part on by passing it a level
 * configuration. Time moves only when a test runs frames or seconds on the world, and the pause
 * events must stop both the reload and the rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/hero/BladeWidget.h"
#include "combat/hero/CircleBladeHandler.h"
#include "combat/hero/PlayerShieldHandler.h"
#include "tests/combat/units/UnitTestWorld.h"

using unit_test::TestEnemy;

namespace {

class HeroParts : public ::testing::Test {
protected:
    HeroParts() {
        Hero = eng::GameObject::Create("Hero");
        // A position away from the origin makes the blade test fail if offsets are taken from the
        // world origin instead of the hero.
        Hero->GetTransform().SetPosition({2.0f, 1.0f, -3.0f});
        Shield = Hero->AddComponent<PlayerShieldHandler>();
        // The handlers get their transforms by direct assignment here, and this has to happen
        // before EnsureIsDisabled and any upgrade.
        Shield->_shieldSphereVisuals =
            &eng::GameObject::Create("Sphere", &Hero->GetTransform())->GetTransform();
        Shield->EnsureIsDisabled();
        Blades = Hero->AddComponent<CircleBladeHandler>();
        eng::GameObject* pivot = eng::GameObject::Create("Pivot", &Hero->GetTransform());
        Blades->_rotationPoint = &pivot->GetTransform();
        Blades->_bladesParent = &eng::GameObject::Create("Blades", &pivot->GetTransform())->GetTransform();
        Blades->_spawnRadius = 2.0f;
        Blades->EnsureIsDisabled();
        World.RunFrame();
    }

    static ShieldAbilityConfig ShieldLevel(int hits, float reload) {
        ShieldAbilityConfig config;
        config.FreeAbsorbingHits = hits;
        config.ReloadCoolDownTime_Seconds = reload;
        return config;
    }

    unit_test::UnitTestWorld World;
    eng::GameObject* Hero = nullptr;
    PlayerShieldHandler* Shield = nullptr;
    CircleBladeHandler* Blades = nullptr;
};

TEST_F(HeroParts, TheShieldAbsorbsThreeHitsBreaksOnTheThirdAndReloadsInUnpausedTime) {
    EXPECT_FALSE(Shield->TryToAbsorbHit());  // not owned yet
    Shield->UpgradeShieldHandler(ShieldLevel(3, 2.0f));
    const bool expected[] = {true, true, true, false};
    for (int hit = 0; hit < 4; ++hit) EXPECT_EQ(Shield->TryToAbsorbHit(), expected[hit]) << "hit " << hit + 1;
    EXPECT_TRUE(Shield->IsReloading());
    // One second of the two-second reload passes before the pause, and the five paused seconds add
    // nothing. After resuming, 0.9 s brings the total to 1.9 s, still reloading, and another 0.2 s
    // brings it to 2.1 s, past the end.
    World.RunSeconds(1.0);
    LevelPauseEvents::OnPauseEmited().Invoke();
    World.RunSeconds(5.0);
    EXPECT_TRUE(Shield->IsReloading());
    LevelPauseEvents::OnResumeEmited().Invoke();
    // An upgrade during the reload does not end it.
    Shield->UpgradeShieldHandler(ShieldLevel(4, 2.0f));
    World.RunSeconds(0.9);
    EXPECT_TRUE(Shield->IsReloading());
    World.RunSeconds(0.2);
    EXPECT_FALSE(Shield->IsReloading());
    // The counter reads 0 just after the reload, even though the newest level allows four hits.
    EXPECT_EQ(Shield->CurrentFreeHits(), 0);
    World.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Shield->_shieldSphereVisuals->GetLocalScale().x, 1.0f);
}

TEST_F(HeroParts, AShieldOfZeroOrOneHitStillAbsorbsOne) {
    for (int hits : {0, 1}) {
        Shield->EnsureIsDisabled();
        Shield->UpgradeShieldHandler(ShieldLevel(hits, 1.0f));
        EXPECT_TRUE(Shield->TryToAbsorbHit()) << hits;
        EXPECT_FALSE(Shield->TryToAbsorbHit()) << hits;
        // Waiting 1.1 s outlasts the one-second reload, so the next round does not start in the
        // middle of it.
        World.RunSeconds(1.1);
    }
}

TEST_F(HeroParts, FourBladesStandAtQuarterTurnsAroundTheHero) {
    CircleBladeConfig config;
    config.BladesAmount = 4;
    config.AllBladesDamage = 7;
    config.FullRotationTime = 2.0f;
    Blades->SetCircleBladeConfig(config);
    const auto& blades = Blades->_bladesParent->Children();
    ASSERT_EQ(blades.size(), 4u);
    // Blade i stands at i x 90 degrees, at (2 cos, 0, 2 sin) from the hero for a spawn radius of
    // 2. The second blade, at 90 degrees, is therefore at (0, 0, 2).
    const glm::vec3 offsets[] = {{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 offset = blades[i]->GetPosition() - Hero->GetTransform().GetPosition();
        EXPECT_NEAR(offset.x, offsets[i].x, 1e-4f) << i * 90;
        EXPECT_NEAR(offset.y, offsets[i].y, 1e-4f) << i * 90;
        EXPECT_NEAR(offset.z, offsets[i].z, 1e-4f) << i * 90;
        // Each blade carries the full 7 points; AllBladesDamage is not divided among the four.
        EXPECT_EQ(blades[i]->GetGameObject().GetComponent<BladeWidget>()->DamagePoints(), 7);
    }
    // A new level rebuilds the ring.
    config.BladesAmount = 3;
    Blades->SetCircleBladeConfig(config);
    World.RunFrame();
    // Counted after a frame has run: three children and not seven, so the four blades of the
    // previous ring must have left the parent by then.
    EXPECT_EQ(Blades->_bladesParent->ChildCount(), 3u);
    ASSERT_TRUE(Blades->RotationTween());
    LevelPauseEvents::OnPauseEmited().Invoke();
    EXPECT_FALSE(Blades->RotationTween()->IsPlaying());
    LevelPauseEvents::OnResumeEmited().Invoke();
    EXPECT_TRUE(Blades->RotationTween()->IsPlaying());
}

TEST_F(HeroParts, ABladeHurtsAnEnemyAgainOnEveryEntry) {
    TestEnemy* enemy = World.Spawn(100);
    auto* collider = enemy->GetGameObject().AddComponent<eng::BoxCollider>();
    auto* blade = eng::GameObject::Create("Blade")->AddComponent<BladeWidget>();
    blade->Initialize(7);
    blade->OnTriggerEnter(*collider);
    blade->OnTriggerExit(*collider);
    blade->OnTriggerEnter(*collider);
    // The trigger callbacks are called by hand, so no physics step is involved. Two entries at 7
    // damage take 100 down to 86, and the exit between them takes nothing.
    EXPECT_EQ(enemy->Health_Current, 86);
}

}  // namespace
