/*
 * Checks the rules of a shot as plain functions, with the rolls passed in as numbers, so no world
 * or weapon is needed. A chance is met when the roll is at or below it, for criticals, life drain
 * and buffs alike. The head shot uses no roll and compares the enemy's share of health with a
 * threshold.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/abilities/config/LifeDrainConfig.h"
#include "combat/weapons/ShotRolls.h"

namespace {

struct ImpactCase {
    std::string Name;
    int Damage;
    float CriticalChance;
    float Roll;
    bool WithLifeDrain;
    // Listed as damage, critical, drain triggered, drained health: {18, true, true, 9} is a
    // critical that also heals 9.
    ImpactOutcome Expected;
};

class ImpactCases : public ::testing::TestWithParam<ImpactCase> {};

TEST_P(ImpactCases, CriticalAndLifeDrainShareOneRoll) {
    const ImpactCase& c = GetParam();
    LifeDrainConfig drain;
    drain.ChanceToProk = 0.5f;
    drain.DamageMultiplyerToPlayerHealth = 0.5f;
    // A null drain config means the weapon has no life drain, whatever the roll.
    const ImpactOutcome got =
        ShotRolls::ResolveImpact(c.Damage, c.CriticalChance, c.Roll, c.WithLifeDrain ? &drain : nullptr);
    EXPECT_EQ(got.DamagePoints, c.Expected.DamagePoints);
    EXPECT_EQ(got.IsCritical, c.Expected.IsCritical);
    EXPECT_EQ(got.LifeDrainProcked, c.Expected.LifeDrainProcked);
    EXPECT_EQ(got.LifeDrainHealth, c.Expected.LifeDrainHealth);
}

// A critical deals 1.8 times the damage, 10 to 18, and the drain takes half of what was dealt. The
// edge cases put the roll right on a chance, where it still counts. The names become test names,
// so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Impacts, ImpactCases,
    ::testing::Values(
        ImpactCase{"RollEqualToChanceIsCritical",
                   10,
                   ShotRolls::CRUITICAL_DAMAGE_ORIGINAL_CHANCE,
                   0.03f,
                   false,
                   {18, true, false, 0}},
        ImpactCase{"RollAboveChanceIsPlain", 10, 0.03f, 0.031f, false, {10, false, false, 0}},
        ImpactCase{
            "LowRollGivesCriticalAndDrainFromCriticalDamage", 10, 0.3f, 0.2f, true, {18, true, true, 9}},
        ImpactCase{"MiddleRollGivesDrainOnly", 10, 0.3f, 0.4f, true, {10, false, true, 5}},
        ImpactCase{"RollEqualToDrainChanceDrains", 10, 0.3f, 0.5f, true, {10, false, true, 5}},
        ImpactCase{"HighRollGivesNeither", 10, 0.3f, 0.9f, true, {10, false, false, 0}},
        ImpactCase{"ZeroChanceStillCriticalOnZeroRoll", 10, 0.0f, 0.0f, false, {18, true, false, 0}}),
    [](const ::testing::TestParamInfo<ImpactCase>& info) { return info.param.Name; });

TEST(ShotRollsTest, BuffCandidatesAreThoseAtOrAboveTheRollInListOrder) {
    const std::vector<float> chances{0.1f, 0.5f, 0.3f, 0.5f};
    int offered = -1;
    // Receives the number of candidates and returns a place among them, not an index into chances;
    // PickBuff translates it back.
    auto pickSecond = [&](int count) {
        offered = count;
        return 1;
    };
    // Candidates at a roll of 0.3: indices 1, 2, 3; the second of them is index 2.
    EXPECT_EQ(ShotRolls::PickBuff(chances, 0.3f, pickSecond), std::optional<std::size_t>(2));
    EXPECT_EQ(offered, 3);
    // The roll is above all the chances, so the result is empty whatever the picker would answer.
    EXPECT_EQ(ShotRolls::PickBuff(chances, 0.6f, pickSecond), std::nullopt);
    EXPECT_EQ(ShotRolls::PickBuff({}, 0.0f, pickSecond), std::nullopt);
}

TEST(ShotRollsTest, HeadShotKillsOnlyAtOrBelowItsHealthShare) {
    struct Case {
        int Current, Max;
        float Threshold;
        bool Kills;
    };
    // 30 of 100 is exactly the 0.3 share and kills, while 31 does not. A threshold of 1 kills even
    // at full health, and a threshold of 0 spares an enemy with 1 health left.
    for (const Case& c : {Case{30, 100, 0.3f, true}, Case{31, 100, 0.3f, false}, Case{100, 100, 1.0f, true},
                          Case{1, 100, 0.0f, false}})
        EXPECT_EQ(ShotRolls::HeadShotKills(c.Current, c.Max, c.Threshold), c.Kills)
            << c.Current << "/" << c.Max << " at " << c.Threshold;
}

}  // namespace
