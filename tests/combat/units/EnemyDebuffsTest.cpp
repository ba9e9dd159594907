/*
 * Checks the buffs that hits put on enemies: poison, frost, head shot, electric push-back and
 * explosion splash, plus the zone counter that tracks units by their colliders. Buffs enter
 * through TryToApplyBuff with the damage of the hit, and time is moved on by the test world. The
 * expected values follow from when the ticks fall, so the run times are chosen to stop clearly
 * before or after a tick.
 */
#include <gtest/gtest.h>

#include "combat/units/AreaDamage.h"
#include "combat/units/ZoneOccupancy.h"
#include "engine/physics/Physics.h"
#include "tests/combat/units/UnitTestWorld.h"

using unit_test::TestEnemy;

namespace {

class Debuffs : public ::testing::Test {
protected:
    // Health after each whole second of unpaused time, starting from `health`.
    std::vector<int> HealthEachSecond(TestEnemy* enemy, int seconds) {
        // The enemy may die and be removed during the run, so it is read through a Ref; -999 marks
        // a second in which it no longer existed.
        eng::Ref<TestEnemy> ref(enemy);
        std::vector<int> health;
        for (int s = 0; s < seconds; ++s) {
            World.RunSeconds(1.0);
            health.push_back(ref ? ref->Health_Current : -999);
        }
        return health;
    }
    unit_test::UnitTestWorld World;
};

}  // namespace

// 3 s of 5 a second on 12 health: ticks at about 1 s and 2 s leave 2, and the third tick kills before the
// end test runs.
TEST_F(Debuffs, PoisonTicksOnceASecondAndTheLastTickKills) {
    TestEnemy* enemy = World.Spawn(12);
    eng::Ref<TestEnemy> alive(enemy);
    enemy->TryToApplyBuff({EnemyBuffType::Poison, 0}, 10);
    ASSERT_TRUE(enemy->BuffsHandler()->HasBuff(EnemyBuffType::Poison));
    // The first tick comes after a full second, not on application: at 0.95 s health is untouched,
    // at 1.05 s it is 12 - 5 = 7.
    World.RunSeconds(0.95);
    EXPECT_EQ(enemy->Health_Current, 12);
    World.RunSeconds(0.1);
    EXPECT_EQ(enemy->Health_Current, 7);
    World.RunSeconds(1.0);
    EXPECT_EQ(enemy->Health_Current, 2);
    EXPECT_TRUE(World.ReportedXp.empty());
    // The third tick takes health from 2 to -3. The buff's own end falls at the same time, and it
    // must not try to remove itself from the dead enemy, which the error check below confirms.
    World.RunSeconds(1.0);
    EXPECT_FALSE(alive);  // killed by the third tick and removed
    EXPECT_EQ(World.ReportedXp.size(), 1u);
    EXPECT_EQ(World.ErrorsWith("CAN NOT REMOVE BUFF"), 0);
}

TEST_F(Debuffs, APauseStopsThePoisonClockAndTheDebuffEndsThatMuchLater) {
    TestEnemy* enemy = World.Spawn(100);
    enemy->TryToApplyBuff({EnemyBuffType::Poison, 0}, 10);
    // One tick has fallen at 1 s, and half a second of the next one has already passed when the
    // pause begins.
    World.RunSeconds(1.5);
    EXPECT_EQ(enemy->Health_Current, 95);
    LevelPauseEvents::OnPauseEmited().Invoke();
    World.RunSeconds(10.0);
    EXPECT_EQ(enemy->Health_Current, 95);
    EXPECT_TRUE(enemy->BuffsHandler()->HasBuff(EnemyBuffType::Poison));
    LevelPauseEvents::OnResumeEmited().Invoke();
    // The clock goes on from 1.5 s: the ticks at 2 s and 3 s give 90 and 85, then the debuff is
    // over and the last second changes nothing. Ten paused seconds cost neither health nor
    // duration.
    EXPECT_EQ(HealthEachSecond(enemy, 3), (std::vector<int>{90, 85, 85}));
    EXPECT_FALSE(enemy->BuffsHandler()->HasBuff(EnemyBuffType::Poison));
}

TEST_F(Debuffs, PoisonTintsOnlyWhatItsFlagsSayAndRestoresItAtTheEnd) {
    // The settings are changed before the buff is applied, and just the health bar flag is set, so
    // the body must keep its colour throughout.
    World.Poison.UseCustomHealthBarColor = true;
    World.Poison.HealthColor = ColorSerializable(glm::vec4(0.4f, 1.0f, 0.0f, 1.0f));
    TestEnemy* enemy = World.Spawn(100);
    eng::Image* fill = enemy->HealthBar()->_fillImage.Get();
    eng::Material* body = enemy->Visuals()->renderesData[0].Materials[0];
    const glm::vec4 bodyColour = body->GetColor();
    const glm::vec4 barColour = fill->GetColor();
    enemy->TryToApplyBuff({EnemyBuffType::Poison, 0}, 10);
    EXPECT_EQ(fill->GetColor(), glm::vec4(0.4f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(body->GetColor(), bodyColour);
    // Slightly longer than the 3 s of poison, so the bar must have its own colour again.
    World.RunSeconds(3.1);
    EXPECT_EQ(fill->GetColor(), barColour);
    EXPECT_EQ(body->GetColor(), bodyColour);
}

TEST_F(Debuffs, FrostSlowsForItsDurationAndASecondHitDoesNotExtendIt) {
    TestEnemy* enemy = World.Spawn(100);
    const glm::vec4 bodyColour = enemy->Visuals()->renderesData[0].Materials[0]->GetColor();
    enemy->TryToApplyBuff({EnemyBuffType::FrostBite, 0}, 10);
    EXPECT_FLOAT_EQ(enemy->SpeedFactor, 0.5f);
    World.RunSeconds(1.5);
    enemy->TryToApplyBuff({EnemyBuffType::FrostBite, 0}, 10);
    // 2.1 s after the first hit the slow is over. Had the second hit at 1.5 s started the duration
    // anew, the enemy would still be slow.
    World.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(enemy->SpeedFactor, 1.0f);
    EXPECT_EQ(enemy->Health_Current, 100);  // frost deals no damage
    EXPECT_EQ(enemy->Visuals()->renderesData[0].Materials[0]->GetColor(), bodyColour);
}

TEST_F(Debuffs, TheEnableFlagsTurnAProcIntoNothing) {
    struct Case {
        EnemyBuffType Type;
        // A pointer to member lets a table row choose which enable flag of the handler is set.
        bool EnemyBuffsHandler::*Flag;
        bool Enabled;
        int HealthAfter;
        int Knockbacks;
    };
    const Case cases[] = {
        {EnemyBuffType::HeadShotInstantKill, &EnemyBuffsHandler::_canApplyHeadShot, true, 0, 0},
        {EnemyBuffType::HeadShotInstantKill, &EnemyBuffsHandler::_canApplyHeadShot, false, 50, 0},
        {EnemyBuffType::ElectricShot, &EnemyBuffsHandler::_canApplyElectric, true, 50, 1},
        {EnemyBuffType::ElectricShot, &EnemyBuffsHandler::_canApplyElectric, false, 50, 0},
        {EnemyBuffType::Poison, &EnemyBuffsHandler::_canApplyPoison, false, 50, 0},
    };
    for (const Case& c : cases) {
        TestEnemy* enemy = World.Spawn(50);
        enemy->BuffsHandler()->*c.Flag = c.Enabled;
        eng::Ref<TestEnemy> ref(enemy);
        enemy->TryToApplyBuff({c.Type, 0}, 10);
        EXPECT_EQ(static_cast<int>(enemy->Knockbacks.size()), c.Knockbacks) << static_cast<int>(c.Type);
        if (c.Knockbacks > 0) {
            EXPECT_EQ(enemy->Knockbacks[0], 40);
        }
        // Long enough for a poison tick, so 50 health proves that the disabled poison was never
        // applied. An enemy killed by the head shot is gone by now and counts as 0.
        World.RunSeconds(1.1);
        EXPECT_EQ(ref ? ref->Health_Current : 0, c.HealthAfter) << static_cast<int>(c.Type);
    }
    // The electric push-back is off unless a template turns it on.
    EXPECT_FALSE(EnemyBuffsHandler()._canApplyElectric);
}

TEST_F(Debuffs, UnsupportedAndAbsentBuffsLogTheirFramedLines) {
    TestEnemy* enemy = World.Spawn(50);
    enemy->TryToApplyBuff({EnemyBuffType::None, 0}, 10);
    enemy->TryToRemoveBuff(EnemyBuffType::Poison);
    EXPECT_EQ(World.ErrorsWith("TRY TO APPLY BUFF THAT IS NOT SUPPORTED"), 1);
    EXPECT_EQ(World.ErrorsWith("CAN NOT REMOVE BUFF -> NO BUFF ON ENEMY"), 1);
    // Each message stands between two ruler lines, so two messages give four.
    EXPECT_EQ(World.ErrorsWith("---------------------------------------"), 4);
    EXPECT_EQ(enemy->Health_Current, 50);
}

// An enemy with two colliders in the blast takes one splash; the enemy that was shot takes none; an enemy
// outside the radius none.
TEST_F(Debuffs, AnExplosionSplashesEachOtherEnemyInItsRadiusOnce) {
    TestEnemy* shot = World.Spawn(100, 3, {0, 0, 0});
    TestEnemy* twoColliders = World.Spawn(100, 3, {1, 0, 0});
    TestEnemy* far = World.Spawn(100, 3, {10, 0, 0});
    for (TestEnemy* e : {shot, twoColliders, far}) e->GetGameObject().AddComponent<eng::SphereCollider>();
    twoColliders->GetGameObject().AddComponent<eng::BoxCollider>();
    // The colliders were only just added; the physics world has to take over their positions
    // before an overlap query can find them.
    eng::Physics::SyncTransforms();
    // Three colliders but two enemies: one on the shot enemy and two on its neighbour. This makes
    // sure that the double hit which the test guards against is really possible.
    ASSERT_EQ(eng::Physics::OverlapSphere(glm::vec3(0.0f), 3.0f).size(), 3u);
    shot->TryToApplyBuff({EnemyBuffType::ExplosionShot, 0}, 21);
    EXPECT_EQ(shot->Health_Current, 100);
    // 0.5 x 21 = 10.5 becomes 10, which leaves 90. A splash per collider would leave 80.
    EXPECT_EQ(twoColliders->Health_Current, 90);  // 0.5 x 21, truncated
    EXPECT_EQ(far->Health_Current, 100);
}

TEST_F(Debuffs, AZoneCountsAUnitOnceHoweverManyOfItsCollidersAreInside) {
    TestEnemy* a = World.Spawn(10);
    TestEnemy* b = World.Spawn(10);
    // Enter returns true for a unit's first collider and Exit for its last. Here a counts 1, 2,
    // then 1, 0; the further exit at 0 returns false and must not push the count below zero, or
    // the final Enter would not count as a first one.
    ZoneOccupancy zone;
    // Enter a (first collider), enter a (second), enter b, exit a, exit a, enter a again.
    EXPECT_TRUE(zone.Enter(a));
    EXPECT_FALSE(zone.Enter(a));
    EXPECT_TRUE(zone.Enter(b));
    EXPECT_FALSE(zone.Exit(a));
    EXPECT_TRUE(zone.Contains(a));
    EXPECT_TRUE(zone.Exit(a));
    EXPECT_FALSE(zone.Exit(a));
    EXPECT_TRUE(zone.Enter(a));
}
