/*
 * Drives the weapon handler through its shooting cycle with a hero that carries a gun and a bow.
 * Enemies enter the sight, StartWeaponUse lifts the block, and the next frame picks the closest
 * target and asks the holder to start a shot. The arrows leave only when TryToShoot is called,
 * which also starts the cooldown. Other tests check how ability levels change the starting values
 * and how enemies drop out of the sight.
 */
#include <gtest/gtest.h>

#include "combat/weapons/PlayerBowWeapon.h"
#include "combat/weapons/PlayerGunWeapon.h"
#include "combat/weapons/PlayerWeaponHandler.h"
#include "tests/combat/units/UnitTestWorld.h"
#include "tests/combat/weapons/FakeWeaponHolder.h"

using unit_test::TestEnemy;

namespace {

class Handler : public ::testing::Test {
protected:
    Handler() {
        eng::GameObject* hero = eng::GameObject::Create("Hero");
        Gun = hero->AddComponent<PlayerGunWeapon>();
        Gun->WeaponType = WeaponType::Gun;
        Bow = hero->AddComponent<PlayerBowWeapon>();
        Bow->WeaponType = WeaponType::Bow;
        Bow->RollSource = [] { return 0.99f; };  // no criticals
        Weapons = hero->AddComponent<PlayerWeaponHandler>();
        // The gun comes first, so an active bow shows that the choice follows the holder's weapon
        // kind and not the list order.
        Weapons->weapons = {Gun, Bow};
        // Base damage 10 and a base cooldown of 1 s; the expected numbers in the tests are worked
        // out from these.
        Weapons->Initialize(&Holder, 10, 1.0f);
    }

    // Enemies at 1, 2, 3... along z, nearest first, added to the sight in reverse order.
    std::vector<TestEnemy*> Line(int count) {
        std::vector<TestEnemy*> enemies;
        for (int i = 0; i < count; ++i) enemies.push_back(World.Spawn(100, 3, {0, 0, float(i + 1)}));
        // With the farthest added first, a result ordered nearest first can only come from
        // comparing distances.
        for (int i = count - 1; i >= 0; --i) Weapons->AddEnemyInSight(enemies[i]);
        return enemies;
    }

    unit_test::UnitTestWorld World;
    weapon_test::FakeWeaponHolder Holder;
    PlayerGunWeapon* Gun = nullptr;
    PlayerBowWeapon* Bow = nullptr;
    PlayerWeaponHandler* Weapons = nullptr;
};

TEST_F(Handler, StartsBlockedWithTheWeaponOfTheHerosKindAndLevelStartValues) {
    EXPECT_EQ(Weapons->ActiveWeapon(), Bow);
    EXPECT_TRUE(Weapons->IsBlocked());
    EXPECT_FLOAT_EQ(Weapons->CriticalChance(), 0.03f);
    Line(1);
    World.RunSeconds(0.5);
    // An enemy in sight is not enough while the handler is blocked.
    EXPECT_EQ(Holder.ShotStarts, 0);
}

TEST_F(Handler, TheVolleyOfTwoArrowsWithOneRicochetHitsFourOfFiveNearestFirst) {
    MultipleArrowShootConfig arrows;
    arrows.ArrowDamageMultiplyer = {1.0f, 1.0f};
    RicochetMultiplicatorData ricochet;
    ricochet.RicochetDamageMultiplyer = {1.0f, 0.5f};
    Weapons->IncreaseArrowsFromOneShot(arrows);
    Weapons->IncreaseRicochet(ricochet);
    const std::vector<TestEnemy*> e = Line(5);
    Weapons->StartWeaponUse();
    // The target is picked during a frame, so one has to pass before the shoot event can have
    // anything to hit.
    World.RunFrame();
    EXPECT_EQ(Weapons->ClosestTarget(), e[0]);
    EXPECT_EQ(Holder.LookAt, &e[0]->GetTransform());
    EXPECT_EQ(Holder.ShotStarts, 1);
    Weapons->TryToShoot();  // the animation's shoot event
    EXPECT_FLOAT_EQ(Weapons->CurrentShootCooldown(), 1.0f);
    Weapons->PauseWeaponHandler();  // no second volley while the first lands
    Weapons->ResumeWeaponHandler();
    Weapons->UpdateBlockStatus(true);
    World.RunSeconds(0.5);
    // Two arrows with two hits each reach four enemies. The first hits deal 10 x 1.0 and leave 90,
    // the ricochets deal 10 x 0.5 and leave 95, and the fifth enemy is untouched.
    const int expected[] = {90, 90, 95, 95, 100};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(e[i]->Health_Current, expected[i]) << "E" << i + 1;
}

TEST_F(Handler, NoTargetableEnemyStartsNoShotAndLeavesTheCooldownAtZero) {
    const std::vector<TestEnemy*> e = Line(2);
    for (TestEnemy* enemy : e) enemy->SetCanBeTarget(false);
    Weapons->StartWeaponUse();
    World.RunSeconds(0.5);
    EXPECT_EQ(Holder.ShotStarts, 0);
    EXPECT_EQ(Weapons->ClosestTarget(), nullptr);
    // A shot that never started costs no cooldown.
    EXPECT_FLOAT_EQ(Weapons->CurrentShootCooldown(), 0.0f);
}

TEST_F(Handler, TheCooldownRunsOutBeforeTheNextShotStartsAndStandsStillWhilePaused) {
    Line(1);
    Weapons->StartWeaponUse();
    World.RunFrame();
    Weapons->TryToShoot();
    Weapons->PauseWeaponHandler();
    // Five seconds would use up the cooldown of 1 s several times over, so an unchanged value
    // shows that the pause stops it.
    World.RunSeconds(5.0);
    EXPECT_FLOAT_EQ(Weapons->CurrentShootCooldown(), 1.0f);
    Weapons->ResumeWeaponHandler();
    // 0.9 s is still short of the cooldown; the next 0.2 s bring it to 1.1 s and let the second
    // shot start.
    World.RunSeconds(0.9);
    EXPECT_EQ(Holder.ShotStarts, 1);
    World.RunSeconds(0.2);
    EXPECT_EQ(Holder.ShotStarts, 2);
}

TEST_F(Handler, AbilityLevelsReplaceTheLevelStartValuesAndBuffsOnlyRise) {
    Weapons->IncreaseWeaponDamage(1.5f);
    // The later factor replaces the earlier one, even when it is lower: 10 x 1.2 = 12, not 10 x
    // 1.5 x 1.2 = 18.
    Weapons->IncreaseWeaponDamage(1.2f);
    EXPECT_EQ(Weapons->WeaponDamage(), 12);
    Weapons->IncreaseWeaponSpeed(0.5f);
    // Again taken from the base: 1.0 x 0.8 = 0.8 s, where stacking would give 0.4 s.
    Weapons->IncreaseWeaponSpeed(0.8f);
    EXPECT_FLOAT_EQ(Weapons->FireCoolDown(), 0.8f);
    Weapons->IncreaseCriticalChanceHit(0.2f);
    EXPECT_FLOAT_EQ(Weapons->CriticalChance(), 0.2f);

    Weapons->TryToAddWeaponBuff({EnemyBuffType::Poison, 1});
    // Clears the log so that the count below covers just the two refused calls, one with an equal
    // level and one with a lower level.
    World.Log.Clear();
    Weapons->TryToAddWeaponBuff({EnemyBuffType::Poison, 1});
    Weapons->TryToAddWeaponBuff({EnemyBuffType::Poison, 0});
    EXPECT_EQ(World.ErrorsWith("THAT IS LOWER OR EQUAL LEVEL AS PLAYER HAVE"), 2);
    Weapons->TryToAddWeaponBuff({EnemyBuffType::Poison, 2});
    // A higher level updates the existing entry. A second Poison entry, in the handler or in the
    // bow, would leave both levels active.
    ASSERT_EQ(Weapons->WeaponBuffs().size(), 1u);
    EXPECT_EQ(Weapons->WeaponBuffs()[0].LevelIndex, 2);
    ASSERT_EQ(Bow->WeaponBuffs().size(), 1u);
    EXPECT_EQ(Bow->WeaponBuffs()[0].LevelIndex, 2);
}

TEST_F(Handler, EnemiesThatLeaveOrVanishDropOutOfTheSight) {
    const std::vector<TestEnemy*> e = Line(3);
    Weapons->RemoveEnemyFromSight(e[0]);
    // This enemy vanishes without RemoveEnemyFromSight, so the handler has to notice it by itself.
    // It does so while still blocked, since StartWeaponUse is not called here.
    eng::Destroy(&e[1]->GetGameObject());
    World.RunFrame();
    World.RunFrame();
    ASSERT_EQ(Weapons->EnemiesInSight().size(), 1u);
    EXPECT_EQ(Weapons->ClosestTarget(), e[2]);
}

}  // namespace
