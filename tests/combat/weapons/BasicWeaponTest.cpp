/*
 * Fires a bow at spawned enemies and runs the world until the arrows land, checking what an arrow
 * carries from the shot to the impact. Random draws come from the Rolls queue in order: a shot
 * takes one for its buff, and an impact takes one for critical and life drain together. Arrows fly
 * at 10 units a second, so the distance to an enemy gives the moment of the hit, such as 0.2 s for
 * one at z 2.
 */
#include <gtest/gtest.h>

#include <deque>

#include "combat/weapons/BasicWeapon.h"
#include "combat/weapons/PlayerBowWeapon.h"
#include "combat/weapons/PlayerWeaponProjectile.h"
#include "tests/combat/units/UnitTestWorld.h"
#include "tests/combat/weapons/FakeWeaponHolder.h"

using unit_test::TestEnemy;

namespace {

class Weapon : public ::testing::Test {
protected:
    Weapon() {
        Bow = eng::GameObject::Create("Hero")->AddComponent<PlayerBowWeapon>();
        Bow->Initialize(&Holder);
        Bow->projectileSpeed = 10.0f;
        // An empty queue gives 0.99, above all chances used in these tests, so a draw a test does
        // not set up triggers nothing.
        Bow->RollSource = [this] {
            const float roll = Rolls.empty() ? 0.99f : Rolls.front();
            if (!Rolls.empty()) Rolls.pop_front();
            return roll;
        };
    }

    // The order of the pairs is the order of the hits: the first enemy is the arrow's target and
    // the rest are its ricochets. Refs let a destroyed enemy be noticed.
    static ArrowFlyConfig Hits(std::vector<std::pair<TestEnemy*, int>> hits) {
        ArrowFlyConfig config;
        for (auto& [enemy, damage] : hits)
            config.EnemiesToHit.push_back({eng::Ref<BasicEnemy>(enemy), damage});
        return config;
    }

    unit_test::UnitTestWorld World;
    weapon_test::FakeWeaponHolder Holder;
    PlayerBowWeapon* Bow = nullptr;
    std::deque<float> Rolls;
};

// Each arrow keeps the buff rolled for it; a roll kept on the weapon gave every impact the last arrow's.
TEST_F(Weapon, EachArrowLandsTheBuffRolledForIt) {
    World.PoisonLevel.Probability = 0.5f;
    Bow->TryToAddWeaponBuffOnWeapon({EnemyBuffType::Poison, 0});
    TestEnemy* poisoned = World.Spawn(100, 3, {0, 0, 5});
    TestEnemy* plain = World.Spawn(100, 3, {0, 0, 10});
    Rolls = {0.2f, 0.9f};  // first arrow procs poison, second none; impacts roll 0.99
    Bow->FireWeaponToTarget(Hits({{poisoned, 10}}), 0.03f);
    Bow->FireWeaponToTarget(Hits({{plain, 10}}), 0.03f);
    // The second roll, 0.9, is above the chance of 0.5, so the weapon holds no buff now, although
    // the first arrow is still flying with its poison.
    EXPECT_FALSE(Bow->ProckedWeaponBuff().has_value());
    // The farther enemy is hit after 1 s, so both arrows have landed by then.
    World.RunSeconds(1.5);
    EXPECT_TRUE(poisoned->BuffsHandler()->HasBuff(EnemyBuffType::Poison));
    EXPECT_FALSE(plain->BuffsHandler()->HasBuff(EnemyBuffType::Poison));
    EXPECT_EQ(plain->Health_Current, 90);
    EXPECT_TRUE(Bow->ArrowsInAir().empty());
}

TEST_F(Weapon, OneImpactRollDecidesCriticalAndLifeDrain) {
    struct Case {
        float Critical;
        float ImpactRoll;
        int HealthAfter;
        std::vector<int> Drained;
    };
    LifeDrainConfig drain;
    drain.ChanceToProk = 0.5f;
    drain.DamageMultiplyerToPlayerHealth = 0.5f;
    Bow->TryToAddWeaponPlayerBuffOnWeapon(drain);
    // A critical turns 10 into 18 and leaves 82 health; half of the damage dealt is drained, 9 or
    // 5. A roll of 0.2 is under both chances, 0.4 only under the drain chance of 0.5, and 0.6
    // under neither.
    for (const Case& c : {Case{0.03f, 0.03f, 82, {9}}, Case{0.3f, 0.2f, 82, {9}}, Case{0.3f, 0.4f, 90, {5}},
                          Case{0.3f, 0.6f, 90, {}}}) {
        Holder.Drained.clear();
        TestEnemy* enemy = World.Spawn(100, 3, {0, 0, 2});
        // The shot uses up the first roll; without it the impact roll would be spent on the buff.
        Rolls = {0.99f, c.ImpactRoll};
        Bow->FireWeaponToTarget(Hits({{enemy, 10}}), c.Critical);
        World.RunSeconds(0.5);
        EXPECT_EQ(enemy->Health_Current, c.HealthAfter) << c.ImpactRoll;
        EXPECT_EQ(Holder.Drained, c.Drained) << c.ImpactRoll;
    }
}

TEST_F(Weapon, AnArrowRicochetsAlongItsPlanAndDropsTheChainWhenItsTargetIsGone) {
    TestEnemy* first = World.Spawn(100, 3, {0, 0, 2});
    TestEnemy* second = World.Spawn(100, 3, {3, 0, 2});
    TestEnemy* third = World.Spawn(100, 3, {6, 0, 2});
    Bow->FireWeaponToTarget(Hits({{first, 8}, {second, 4}, {third, 2}}), 0.0f);
    World.RunSeconds(0.3);  // first hit lands after 0.2 s
    EXPECT_EQ(first->Health_Current, 92);
    // Each ricochet leg is 3 units, or 0.3 s. At 0.3 s the arrow is on its way to the second
    // enemy, due at 0.5 s, so its target vanishes in mid-flight.
    eng::Destroy(&second->GetGameObject());
    World.RunSeconds(1.0);
    // The third enemy was still in the plan, but the chain ends with the lost target and does not
    // skip ahead.
    EXPECT_EQ(third->Health_Current, 100);
    EXPECT_TRUE(Bow->ArrowsInAir().empty());
}

TEST_F(Weapon, PausedArrowsHangAndResumeTowardsTheMovedTarget) {
    TestEnemy* enemy = World.Spawn(100, 3, {0, 0, 10});
    Bow->FireWeaponToTarget(Hits({{enemy, 10}}), 0.0f);
    World.RunSeconds(0.5);
    Bow->PauseWeaponUse();
    const glm::vec3 hung = Bow->ArrowsInAir().front()->GetTransform().GetPosition();
    enemy->GetTransform().SetPosition({0, 0, 20});
    World.RunSeconds(10.0);
    EXPECT_EQ(Bow->ArrowsInAir().front()->GetTransform().GetPosition(), hung);
    EXPECT_EQ(enemy->Health_Current, 100);
    Bow->ResumeWeaponUse();
    // The flight keeps its first duration of 1 s, of which 0.5 s was left at the pause. The arrow
    // therefore arrives within 0.6 s, though its target is now twice as far from the start.
    World.RunSeconds(0.6);
    EXPECT_EQ(enemy->Health_Current, 90);
}

TEST_F(Weapon, AHeadShotAboveTheThresholdDealsPlainDamageAndNoBuff) {
    Bow->TryToAddWeaponBuffOnWeapon({EnemyBuffType::HeadShotInstantKill, 0});  // chance 0, threshold 0
    TestEnemy* enemy = World.Spawn(100, 3, {0, 0, 2});
    // A roll of 0 meets even a chance of 0, so the arrow does carry the head shot. A full-health
    // enemy is above the threshold of 0, and the hit falls back to its 10 damage.
    Rolls = {0.0f, 0.99f};
    Bow->FireWeaponToTarget(Hits({{enemy, 10}}), 0.0f);
    World.RunSeconds(0.5);
    EXPECT_EQ(enemy->Health_Current, 90);
    EXPECT_FALSE(enemy->IsDead());
}

// Needs no world, because the colour comes from a static function of the buff alone. An arrow
// without a buff leaves a white trail.
TEST(WeaponTrail, ColourFollowsTheArrowsBuff) {
    struct Case {
        std::optional<WeaponBuffInPocket> Buff;
        glm::vec4 Colour;
    };
    for (const Case& c :
         {Case{std::nullopt, {1, 1, 1, 1}}, Case{WeaponBuffInPocket{EnemyBuffType::Poison, 0}, {0, 1, 0, 1}},
          Case{WeaponBuffInPocket{EnemyBuffType::ElectricShot, 0}, {0, 0, 1, 1}},
          Case{WeaponBuffInPocket{EnemyBuffType::HeadShotInstantKill, 0}, {1, 0, 0, 1}},
          Case{WeaponBuffInPocket{EnemyBuffType::ExplosionShot, 0}, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}}})
        EXPECT_EQ(BasicWeapon::SpecifyTrailColor(c.Buff), c.Colour);
}

}  // namespace
