/*
 * Checks how abilities in the hero's pocket are taken in and turned into effects on the weapon,
 * shield, health and wall. The fixture fills the shared validator with small configs and gives the
 * handler a real weapon handler and shield, while a recording double takes the remaining effects.
 * Tests first call Initialize with the saved abilities, then ApplyNewPlayerAbility with new ones,
 * and read the result from the double, the real components and the error log.
 */
#include <gtest/gtest.h>

#include "combat/hero/CircleBladeHandler.h"
#include "combat/hero/IAbilityHolder.h"
#include "combat/hero/PlayerAbilitiesHandler.h"
#include "combat/hero/PlayerShieldHandler.h"
#include "combat/weapons/PlayerBowWeapon.h"
#include "combat/weapons/PlayerWeaponHandler.h"
#include "tests/combat/units/UnitTestWorld.h"
#include "tests/combat/weapons/FakeWeaponHolder.h"

namespace {

// Plays both roles the handler needs, which is why the tests pass the same object twice to
// Initialize. Health and speed factors are kept as lists, so a test sees each call and its order
// and not just the last value.
class AbilityHero : public IAbilityHolder, public ILevelAbilityTarget {
public:
    PlayerWeaponHandler* WeaponHandler() override { return Weapons; }
    PlayerShieldHandler* ShieldHandler() override { return Shield; }
    CircleBladeHandler* BladeHandler() override { return nullptr; }
    void IncreasePlayerHP(float m) override { HpMultiplyers.push_back(m); }
    void IncreasePlayerSpeed(float m) override { SpeedMultiplyers.push_back(m); }
    void SetWallClimbTimeMultiplyer(float m) override { ClimbTime = m; }
    void PlayAbilitiesParticles() override { ++Particles; }
    void TryToImproveWallToLevel(int level, bool particles) override { Walls.push_back({level, particles}); }
    void TryToApplyBarricade(int, bool) override {}
    void AddAbilityCoinsIncome(int coins) override { Coins += coins; }

    PlayerWeaponHandler* Weapons = nullptr;
    PlayerShieldHandler* Shield = nullptr;
    std::vector<float> HpMultiplyers, SpeedMultiplyers;
    float ClimbTime = 1.0f;
    int Particles = 0;
    int Coins = 0;
    std::vector<std::pair<int, bool>> Walls;
};

// The level is an index from zero: index 2 means the third level of an ability.
AbilityInPocketData Ability(AbilityCardType type, int level) {
    AbilityInPocketData a;
    a.AbilityType = type;
    a.AbilityLevelIndex = level;
    return a;
}

class Abilities : public ::testing::Test {
protected:
    // The validator is reached through a static Instance, so the packages must be in place before
    // a test applies an ability. Only the four packages these tests use are filled.
    Abilities() {
        auto* v = AbilitiesValidatorController::Instance();
        v->ValidatedPackage_IncreaseFireSpeed = std::make_shared<ValidatedPackage_FireSpeed>();
        // The four levels hold the factors 0.9, 0.8, 0.7 and 0.6 of the cool-down, each measured
        // from the original value and not from the level before.
        for (int i = 0; i < 4; ++i)
            v->ValidatedPackage_IncreaseFireSpeed->LevelIndexToConfigData[i].SpeedIncreasePercentage =
                0.9f - 0.1f * i;
        v->ValidatedPackage_IncreaseHP = std::make_shared<ValidatedPackage_IncreseHP>();
        v->ValidatedPackage_IncreaseHP->LevelIndexToConfigData[0].LevelHPMultiplyer = 1.2f;
        v->ValidatedPackage_IncreaseHP->LevelIndexToConfigData[1].LevelHPMultiplyer = 1.5f;
        v->ValidatedPackage_PlayerShield = std::make_shared<ValidatedPackage_Shield>();
        for (int i = 0; i < 3; ++i) {
            // Index i absorbs i + 1 hits, so the number of absorbed hits tells a test which level
            // is active.
            ShieldLevels[i].FreeAbsorbingHits = i + 1;
            ShieldLevels[i].ReloadCoolDownTime_Seconds = 5.0f;
            v->ValidatedPackage_PlayerShield->LevelIndexToConfigData[i].ShieldLevelConfigData =
                &ShieldLevels[i];
        }
        v->ValidatedPackage_Walls = std::make_shared<ValidatedPackage_Walls>();
        v->ValidatedPackage_Walls->LevelIndexToConfigData[0].ClimbTimeMultiplyer = 1.5f;

        eng::GameObject* object = eng::GameObject::Create("Hero");
        auto* bow = object->AddComponent<PlayerBowWeapon>();
        Hero.Weapons = object->AddComponent<PlayerWeaponHandler>();
        Hero.Weapons->weapons = {bow};
        // The last argument is the starting cool-down of 1.0 s, which makes a fire speed factor
        // readable directly as the resulting cool-down.
        Hero.Weapons->Initialize(&Shooter, 10, 1.0f);
        Hero.Shield = object->AddComponent<PlayerShieldHandler>();
        Handler = object->AddComponent<PlayerAbilitiesHandler>();
    }
    // The packages sit in an object shared with other tests, and the shield package points into
    // this fixture's ShieldLevels array. Dropping them here keeps later tests from seeing these
    // configs or following pointers to a fixture that is gone.
    ~Abilities() override {
        auto* v = AbilitiesValidatorController::Instance();
        v->ValidatedPackage_IncreaseFireSpeed.reset();
        v->ValidatedPackage_IncreaseHP.reset();
        v->ValidatedPackage_PlayerShield.reset();
        v->ValidatedPackage_Walls.reset();
    }

    unit_test::UnitTestWorld World;
    weapon_test::FakeWeaponHolder Shooter;
    AbilityHero Hero;
    // The validator's shield package stores pointers to these elements, so they have to live as
    // long as the package does.
    ShieldAbilityConfig ShieldLevels[3];
    PlayerAbilitiesHandler* Handler = nullptr;
};

TEST_F(Abilities, ASavedHigherLevelWinsAndTheDefaultLowerOneIsRefused) {
    // The shield appears twice, first at level 2 and then at level 0, with the wall between them.
    // The later, lower entry must neither replace the first nor add a third one to the pocket.
    Handler->Initialize(
        &Hero, &Hero,
        {Ability(AbilityCardType::PlayerShield, 2), Ability(AbilityCardType::WallsImprovement, 0),
         Ability(AbilityCardType::PlayerShield, 0)});
    ASSERT_EQ(Handler->PlayerAbilities().size(), 2u);
    EXPECT_EQ(Handler->PlayerAbilities()[0].AbilityLevelIndex, 2);
    EXPECT_EQ(World.ErrorsWith("LOWER OR EQUAL LEVEL AS PLAYER HAVE: PlayerShield"), 1);
    for (int hit = 0; hit < 3; ++hit)
        EXPECT_TRUE(Hero.Shield->TryToAbsorbHit()) << hit;  // level 2: three hits
    EXPECT_FALSE(Hero.Shield->TryToAbsorbHit());
    // The wall is raised without particles while the saved abilities are applied.
    EXPECT_FLOAT_EQ(Hero.ClimbTime, 1.5f);
    EXPECT_EQ(Hero.Walls, (std::vector<std::pair<int, bool>>{{0, false}}));
}

TEST_F(Abilities, LevelsCarryAbsoluteValuesSoAJumpEqualsTheSteps) {
    Handler->Initialize(&Hero, &Hero, {});
    // Level index 3 is applied with no earlier level: 1.0 x 0.6 = 0.6. Multiplying through all
    // four levels would give 0.9 x 0.8 x 0.7 x 0.6, about 0.30, instead.
    const std::vector<AbilityInPocketData> jump{Ability(AbilityCardType::IncreaseFireSpeed, 3)};
    Handler->ApplyNewPlayerAbility(&jump, true);
    EXPECT_FLOAT_EQ(Hero.Weapons->FireCoolDown(), 0.6f);
    EXPECT_EQ(Hero.Particles, 1);
    // Two levels of one ability arrive in a single income and are applied in list order, so the
    // double records 1.2 and then 1.5, and the pocket ends at level 1.
    const std::vector<AbilityInPocketData> health{Ability(AbilityCardType::IncreasePlayerMaxHP, 0),
                                                  Ability(AbilityCardType::IncreasePlayerMaxHP, 1)};
    Handler->ApplyNewPlayerAbility(&health, false);
    EXPECT_EQ(Hero.HpMultiplyers, (std::vector<float>{1.2f, 1.5f}));
    EXPECT_EQ(Handler->PlayerAbilities().back().AbilityLevelIndex, 1);
}

TEST_F(Abilities, BadIncomesAreLoggedAndChangeNothing) {
    Handler->Initialize(&Hero, &Hero, {});
    // Clearing the log after Initialize limits the counts below to what the bad incomes themselves
    // write.
    World.Log.Clear();
    // A null list and an empty one are refused with the same message, which is why two errors are
    // expected.
    Handler->ApplyNewPlayerAbility(nullptr, true);
    const std::vector<AbilityInPocketData> none;
    Handler->ApplyNewPlayerAbility(&none, true);
    EXPECT_EQ(World.ErrorsWith("ERROR ADDING NEW ABILITIES -> NO ABILITIES"), 2);
    // Index 9 lies beyond the four filled levels, and the second entry has no ability type. Just
    // one out-of-bounds error is expected, so the None entry must not add another.
    const std::vector<AbilityInPocketData> outOfBounds{Ability(AbilityCardType::IncreaseFireSpeed, 9),
                                                       Ability(AbilityCardType::None, 0)};
    Handler->ApplyNewPlayerAbility(&outOfBounds, false);
    EXPECT_EQ(World.ErrorsWith("out of config bounds"), 1);
    // The cool-down is still the starting 1.0 and no particles played, so nothing was applied
    // halfway.
    EXPECT_FLOAT_EQ(Hero.Weapons->FireCoolDown(), 1.0f);
    EXPECT_EQ(Hero.Particles, 0);
}

}  // namespace
