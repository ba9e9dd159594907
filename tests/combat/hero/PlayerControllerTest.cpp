/*
 * Runs the whole hero in a test world and checks what its parts do together: level-start stats,
 * damage and death, shield, revival, life drain, pausing, turning and sounds. A test first sets up
 * items, talents, save data or config, then calls Start, which works out the starting values from
 * them. After that it acts through the hero's own methods and reads health, bar, weapon, particles
 * and log. Random rolls are set by hand and time moves in fixed frames, so the expected numbers
 * can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "combat/talents/SuperTalentConfig.h"
#include "combat/talents/TalentConfig.h"
#include "combat/talents/TalentsXP_LevelConfig.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "frame/audio/AudioManager.h"
#include "frame/audio/GameSoundsLibrary.h"
#include "frame/audio/SoundsHandler_Player.h"
#include "frame/save/TalentLevelPurchasedTalentsData.h"
#include "tests/combat/hero/HeroFixture.h"
#include "tests/combat/items/ItemFixtures.h"

using hero_test::HeroWorld;

namespace {

// Shared by the two log checks of the death test, so that the count of zero and the later count of
// one look for the same text.
const std::string DIED_TWICE = "TRY TO DIE PLAYER MULTIPLE TIMES";

ShieldAbilityConfig ShieldOf(int hits, float reload) {
    ShieldAbilityConfig config;
    config.FreeAbsorbingHits = hits;
    config.ReloadCoolDownTime_Seconds = reload;
    return config;
}

}  // namespace

TEST(PlayerController, MoveSpeedStartsWithTheItemBonusThenEachAbilityLevelReplacesIt) {
    HeroWorld world;
    // Boots with +20 % run speed; the authored forward speed is 7.
    auto boots = item_fixtures::Kind(ItemType::Boots, ItemStatType::HealthIncrease, 0, {RarityType::Common});
    boots->Abilities = {item_fixtures::Ability(ItemAbilityType::RunSpeed, true, 1.2f)};
    world.Items->AllItems = {boots};
    // Owning the boots is not enough: the save must also have them equipped, and all of this has
    // to be there before Start, when the bonus is read.
    world.Save()->EquippedUniversal_Boots = item_fixtures::Owned(ItemType::Boots, RarityType::Common);
    world.Config->MovementData->_forwardMoveSpeed = 7.0f;
    world.Config->MovementData->_backwardMoveSpeed = 4.0f;
    world.Start();

    const MovementData& data = *world.Config->MovementData;
    // The starting speed is not the authored 7 with the bonus, which would be 8.4. The authored
    // value comes in with the ability levels below.
    EXPECT_FLOAT_EQ(data.ForwardMoveSpeed(), 6.0f);
    EXPECT_FLOAT_EQ(data.BackwardMoveSpeed(), 6.0f);  // equally fast in every direction
    EXPECT_EQ(world.ErrorsWith("RESULT SPEED: 6"), 1);
    struct Level {
        float Multiplyer;
        float Expected;
    };
    // Each level is taken from the authored 7 and drops the one before: 7 x 1.1 = 7.7, then 7 x
    // 1.2 = 8.4. Stacked levels would reach 9.24.
    for (const Level& level : {Level{1.1f, 7.7f}, Level{1.2f, 8.4f}}) {
        world.Hero->IncreasePlayerSpeed(level.Multiplyer);
        EXPECT_FLOAT_EQ(data.ForwardMoveSpeed(), level.Expected) << level.Multiplyer;
        EXPECT_FLOAT_EQ(data.BackwardMoveSpeed(), level.Expected) << level.Multiplyer;
    }
    EXPECT_FLOAT_EQ(data.Original_ForwardMoveSpeed(), 7.0f);  // the asset's authored value is never written
}

TEST(PlayerController, HealthLevelsRescaleTheLevelStartMaximumAndRefill) {
    HeroWorld world;
    world.Start();
    ASSERT_EQ(world.Hero->Health_Max, 100);
    world.Hero->IncreasePlayerHP(1.2f);
    EXPECT_EQ(world.Hero->Health_Max, 120);
    // Bringing health down to 120 - 45 = 75 makes the refill visible: the next level must lift the
    // current value to the new maximum and not merely raise the maximum.
    world.Hero->AcceptDamage(45, true, false, true, WeaponType::General);
    EXPECT_EQ(world.Hero->Health_Current, 75);
    world.Hero->IncreasePlayerHP(1.5f);
    EXPECT_EQ(world.Hero->Health_Max, 150);  // 1.5 x 100, not 1.2 x 1.5 x 100
    EXPECT_EQ(world.Hero->Health_Current, 150);
    // The bar has its own maximum, which must follow the hero's; with the old 120 left in place, a
    // value of 150 could not be shown properly.
    EXPECT_FLOAT_EQ(world.Bar()._healthProgressBar->MaxValue, 150.0f);
    EXPECT_FLOAT_EQ(world.Bar()._healthProgressBar->GetValue(), 150.0f);
}

TEST(PlayerController, ItemsAndBoughtTalentsMakeTheLevelStartStats) {
    HeroWorld world;
    auto armour =
        item_fixtures::Kind(ItemType::Armour, ItemStatType::HealthIncrease, 30, {RarityType::Common});
    world.Items->AllItems = {armour};
    world.Save()->EquippedUniversal_Armour = item_fixtures::Owned(ItemType::Armour, RarityType::Common);
    // Rank 0: +20 health bought, +5 damage not bought; the heal super talent bought.
    auto rank = std::make_shared<TalentsXP_LevelConfig>();
    // The order of this list matters: the save records only how many talents were bought, so a
    // count of 1 means the first entry, the health one.
    for (auto [hp, damage] : {std::pair{20, 0}, std::pair{0, 5}}) {
        auto talent = std::make_shared<TalentConfig>();
        talent->HP_Increment = hp;
        talent->DAMAGE_Increment = damage;
        rank->AvailableTalents.push_back(talent);
    }
    rank->SuperTalent = std::make_shared<SuperTalentConfig>();
    rank->SuperTalent->SuperTalentType = SuperTalentType::HealAfterAbilityIncome;
    world.Talents->_availableXPLevelConfigs = {rank};
    // The cache is built once the rank has been assigned, and before the save data of level 0 is
    // asked for.
    world.Talents->BuildLevelsCache();
    // Changes made through this pointer reach the save itself, as the health of 150 after Start
    // shows.
    auto bought = world.Facade().GetSaveDataForTalentLevel(0);
    bought->AmountOfTalentsPurchased = 1;
    bought->IsSUperTalentBought = true;
    world.Start();

    EXPECT_EQ(world.Hero->Health_Max, 150);  // 100 + 30 from the armour + 20 from the talent
    EXPECT_EQ(world.Hero->OriginalMaxHP(), 150);
    // The base damage of 10 stays, because the talent with +5 comes second in the rank and only
    // one has been bought.
    EXPECT_EQ(world.Weapons->WeaponDamage(), 10);
    EXPECT_TRUE(world.Hero->CanHealAfterAbilityIncome());
    EXPECT_FALSE(world.Hero->CanGiveFreeAbility());
    EXPECT_EQ(world.ErrorsWith("ITEMS HEALTH: 30"), 1);
    EXPECT_EQ(world.ErrorsWith("RESULT HEALTH: 150"), 1);

    // The hit leaves 150 - 60 = 90, so a heal back to 150 shows that the full maximum is restored,
    // items and talents included.
    world.Hero->AcceptDamage(60, false, false, false, WeaponType::General);
    world.Hero->TryToApplyHealAbility();
    EXPECT_EQ(world.Hero->Health_Current, 150);
    EXPECT_TRUE(world.Visuals->_playerTalentHealParticles->IsPlaying());
}

TEST(PlayerController, TheShieldAbsorbsItsHitsThenReloadsWhileHealthStays) {
    HeroWorld world;
    world.Start();
    world.Hero->UpgradeShieldHandler(ShieldOf(3, 2.0f));
    for (int hit = 1; hit <= 3; ++hit) {
        world.Hero->AcceptDamage(10, true, false, true, WeaponType::General);
        EXPECT_EQ(world.Hero->Health_Current, 100) << "absorbed hit " << hit;
    }
    EXPECT_FALSE(world.Bar()._healthProgressBarObject->GetGameObject().ActiveSelf());  // nothing shown
    // The reload starts with the hit that uses up the last charge, not with the first one that
    // gets through.
    EXPECT_TRUE(world.Shield->IsReloading());
    world.Hero->AcceptDamage(10, true, false, true, WeaponType::General);
    EXPECT_EQ(world.Hero->Health_Current, 90);  // the breaking hit was the third; the fourth lands
    // Slightly more than the 2 s reload, so the check does not hang on the exact frame in which it
    // ends.
    world.RunSeconds(2.1);
    EXPECT_FALSE(world.Shield->IsReloading());
    world.Hero->AcceptDamage(10, true, false, true, WeaponType::General);
    EXPECT_EQ(world.Hero->Health_Current, 90);  // reloaded: absorbed again
}

TEST(PlayerController, TheKillingHitDiesOnceAndLaterHitsOfThatDeathDoNothing) {
    HeroWorld world;
    world.Start();
    int lost = 0;
    // Counting the event, rather than noting that it came, is what reveals a second loss reported
    // for the same death.
    world.Hero->OnLevelLost.AddListener([&lost] { ++lost; });
    world.Hero->AcceptDamage(40, true, false, true, WeaponType::General);
    // The first hit left 100 - 40 = 60, so this one brings health to exactly 0, the boundary at
    // which the hero must already count as dead.
    world.Hero->AcceptDamage(60, true, false, true, WeaponType::General);  // exactly the health left
    EXPECT_TRUE(world.Hero->IsDead());
    EXPECT_EQ(world.Hero->Health_Current, 0);
    EXPECT_EQ(lost, 1);
    EXPECT_FLOAT_EQ(world.Bar()._healthProgressBar->GetValue(), 60.0f);  // the killing hit is not shown
    EXPECT_TRUE(world.Visuals->_playerDeathParticles->IsPlaying());

    // A second enemy's hit in the same frame: no second death, no error, no label.
    world.Hero->AcceptDamage(25, true, false, true, WeaponType::General);
    EXPECT_EQ(world.Hero->Health_Current, 0);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(world.ErrorsWith(DIED_TWICE), 0);
    // A direct second Die is refused with its error.
    world.Hero->Die();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(world.ErrorsWith(DIED_TWICE), 1);
}

TEST(PlayerController, ReviveRestoresHealthAndTheUnblockedHeroFightsOn) {
    HeroWorld world;
    world.Start();
    world.Hero->AcceptDamage(150, true, false, true, WeaponType::General);
    ASSERT_TRUE(world.Hero->IsDead());
    // The last chance holds the level paused; pausing twice needs one resume.
    world.Hero->BlockController();
    world.Hero->BlockController();
    EXPECT_TRUE(world.Weapons->IsBlocked());
    // Coming back takes two steps. ReviewPLayer ends the death and refills health and bar while
    // the level is still held, and UnblockController then releases the hero and the weapon.
    world.Hero->ReviewPLayer();
    EXPECT_FALSE(world.Hero->IsDead());
    EXPECT_EQ(world.Hero->Health_Current, 100);
    EXPECT_FLOAT_EQ(world.Bar()._healthProgressBar->GetValue(), 100.0f);
    EXPECT_TRUE(world.Visuals->_playerReviewParticles->IsPlaying());
    world.Hero->UnblockController();
    EXPECT_FALSE(world.Hero->IsPaused());
    EXPECT_FALSE(world.Weapons->IsBlocked());
    // An ordinary hit that costs its full 30 shows that the revived hero takes damage again and is
    // not stuck in the dead state.
    world.Hero->AcceptDamage(30, true, false, true, WeaponType::General);
    EXPECT_EQ(world.Hero->Health_Current, 70);
    // Unblocking a running hero changes nothing.
    world.Hero->UnblockController();
    EXPECT_FALSE(world.Weapons->IsBlocked());
}

TEST(PlayerController, LifeDrainSharesTheCriticalRollAndStopsAtTheMaximum) {
    struct Case {
        float Roll;
        int StartHealth;
        int EnemyHealthAfter;
        int HeroHealthAfter;
    };
    // Drain chance 0.5, half the dealt damage back, critical chance 0.3, shots of 10.
    const Case cases[] = {
        {0.2f, 50, 82, 59},    // critical 18 and drain 9 from the same roll
        {0.4f, 50, 90, 55},    // drain only
        {0.6f, 50, 90, 50},    // neither
        {0.2f, 100, 82, 100},  // at full health the drain is capped
    };
    // One roll is held against both chances. At 0.2 it is under 0.3 and 0.5: the shot of 10
    // becomes 18, the enemy keeps 82, and half of 18 lifts the hero from 50 to 59. At 0.4 only the
    // drain applies, so 10 damage gives back 5. At 0.6 neither does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Roll);
        // A new world for each case keeps the chances raised here from adding up over the cases.
        HeroWorld world;
        world.Start();
        LifeDrainConfig drain;
        drain.ChanceToProk = 0.5f;
        drain.DamageMultiplyerToPlayerHealth = 0.5f;
        world.Hero->TryToApply_LifeDrain(drain);
        world.Hero->IncreaseCriticalChanceHit(0.3f);
        // Health is written directly after Start, which gives each case its starting value without
        // a hit and its side effects.
        world.Hero->Health_Current = c.StartHealth;
        world.Roll = c.Roll;
        unit_test::TestEnemy* enemy = world.Spawn(100);
        // The impact is called directly, without an arrow in flight, so the roll set above is the
        // one this hit uses.
        world.Bow->LaunchImpactLogic(enemy, 10, world.Weapons->CriticalChance(), std::nullopt);
        EXPECT_EQ(enemy->Health_Current, c.EnemyHealthAfter);
        EXPECT_EQ(world.Hero->Health_Current, c.HeroHealthAfter);
        // The particles follow the roll and not the health gained: in the last case they play
        // although the hero is already full.
        EXPECT_EQ(world.Visuals->_playerLifeDrainHealParticles->IsPlaying(), c.Roll <= 0.5f);
    }
}

TEST(PlayerController, BlockHoldsArrowsInTheAirAndUnblockLetsThemLand) {
    HeroWorld world;
    world.Start();
    unit_test::TestEnemy* enemy = world.Spawn(100, 3, {0, 0, 20});
    world.Weapons->AddEnemyInSight(enemy);
    world.RunFrame();
    ASSERT_TRUE(world.Weapons->IsShootAnimationLaunched());  // no animator here: the event comes by hand
    world.Hero->LaunchShootAction();
    ASSERT_EQ(world.Bow->ArrowsInAir().size(), 1u);
    world.Hero->BlockController();
    // Two seconds blocked are four times what the arrow gets afterwards, so an arrow that kept
    // flying would have hit by now. Health at 100 and one arrow in the air show that it hangs
    // where it was.
    world.RunSeconds(2.0);
    EXPECT_EQ(enemy->Health_Current, 100);
    EXPECT_EQ(world.Bow->ArrowsInAir().size(), 1u);
    world.Hero->UnblockController();
    // The held arrow finishes its flight and does its 10 damage; it was neither lost nor replaced
    // by the block.
    world.RunSeconds(0.5);
    EXPECT_EQ(enemy->Health_Current, 90);
}

TEST(PlayerController, RotationTowardATargetOrTheStickIsCappedPerSecond) {
    HeroWorld world;
    world.Start();
    eng::GameObject* rotator = eng::GameObject::Create("Rotator");
    // A target allows 500 degrees per second and the stick 1000, so one frame turns 8.33 or 16.67
    // degrees. From yaw 85 only 5 degrees are left, less than the cap, and the turn must stop at
    // 90.
    struct Case {
        bool WithTarget;
        float StartYaw;
        float ExpectedTurn;  // degrees in one frame of 1/60 s, never past the goal
    };
    // The target and the stick both lie at yaw 90 (along +x).
    const Case cases[] = {{true, 0.0f, 500.0f / 60.0f}, {false, 0.0f, 1000.0f / 60.0f}, {true, 85.0f, 5.0f}};
    unit_test::TestEnemy* enemy = world.Spawn(100, 3, {10, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ExpectedTurn);
        // The enemy is taken out of sight first, so a stick case has no target left over and a
        // target case does not add the same enemy twice.
        world.Weapons->RemoveEnemyFromSight(enemy);
        if (c.WithTarget) world.Weapons->AddEnemyInSight(enemy);
        world.Weapons->SortEnemiesByTarget();
        rotator->GetTransform().SetEulerAngles({0, c.StartYaw, 0});
        world.RunFrame();
        // The yaw is set once more after the frame, so the angle measured below comes from the
        // single call that follows.
        rotator->GetTransform().SetEulerAngles({0, c.StartYaw, 0});
        world.Hero->TryToRotateTowardsInput(rotator->GetTransform(),
                                            c.WithTarget ? glm::vec2(0.0f) : glm::vec2(1, 0));
        EXPECT_NEAR(rotator->GetTransform().GetEulerAngles().y - c.StartYaw, c.ExpectedTurn, 1e-3f);
    }
}

TEST(PlayerController, TheShotEventSoundsEvenWhenTheWeaponIsHeldAndTheDrainSoundsAtFullHealth) {
    HeroWorld world;
    eng::AudioSystem::SetBackend(std::make_unique<eng::NullAudioBackend>());
    // Fetched after the new backend is installed, since it gives access to the one in use, and the
    // played clips are read from it at the end.
    eng::NullAudioBackend* recording = eng::AudioSystem::Recording();
    AudioManager::CreateObject();
    auto* sounds = world.Hero->GetGameObject().AddComponent<SoundsHandler_Player>();
    sounds->soundsConfig = std::make_shared<SoundHandlerConfig>();
    sounds->soundsConfig->AttacksByType = {{WeaponType::Bow, {GameSoundsLibrary::GetClip("bow_shot")}}};
    sounds->SetLifeStealSound(GameSoundsLibrary::GetClip("life_steal"));
    // The sound handler is attached before Start, so the hero has it from the beginning of the
    // level.
    world.Hero->_soundsHandler = sounds;
    world.Start();
    world.RunFrame();
    unit_test::TestEnemy* enemy = world.Spawn(100, 3, {0, 0, 5});
    world.Weapons->AddEnemyInSight(enemy);

    // Holding the weapon stops the arrow but not the animation event, and the shot sound belongs
    // to the event.
    world.Hero->StopShooting();
    world.Hero->LaunchShootAction();
    EXPECT_TRUE(world.Bow->ArrowsInAir().empty());  // held: no arrow left
    // At full health the 25 points change nothing, yet the life-steal sound must still be played.
    world.Hero->GiveHealthLifeDrain(25);
    EXPECT_EQ(world.Hero->Health_Current, 100);
    // The comparison covers order and number as well: one shot sound, then one drain sound, and
    // nothing else.
    EXPECT_EQ(recording->PlayedClips(), (std::vector<std::string>{"bow_shot", "life_steal"}));
}
