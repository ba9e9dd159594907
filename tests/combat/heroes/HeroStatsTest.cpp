/*
 * Tests how a hero's stats for a level are put together from the hero's defaults, the summed item
 * stats, the item modifiers and the bought talents, in that order. Compute does the whole chain,
 * and ApplyTalents can also be run alone on empty stats. The static ability-level functions work
 * differently: they start again from a fixed base on each call, so earlier results never feed into
 * later ones.
 */
#include <gtest/gtest.h>

#include "combat/heroes/HeroDataConfig.h"
#include "combat/heroes/HeroStats.h"
#include "combat/items/ItemStatData.h"
#include "combat/talents/SuperTalentConfig.h"
#include "combat/talents/TalentConfig.h"
#include "combat/talents/TalentsXP_LevelConfig.h"
#include "frame/save/TalentLevelPurchasedTalentsData.h"

namespace {

std::shared_ptr<ItemStatData> Stat(ItemStatType type, int value) {
    auto stat = std::make_shared<ItemStatData>();
    stat->ItemStatType = type;
    stat->StatValue = value;
    return stat;
}

std::shared_ptr<TalentConfig> Talent(int hp, int speed, int damage) {
    auto talent = std::make_shared<TalentConfig>();
    talent->HP_Increment = hp;
    talent->SPEED_Increment = speed;
    talent->DAMAGE_Increment = damage;
    return talent;
}

// With None the rank's SuperTalent is left as the constructor made it, so a rank gets a super
// talent only when a type is passed.
std::shared_ptr<TalentsXP_LevelConfig> Rank(std::vector<std::shared_ptr<TalentConfig>> talents,
                                            SuperTalentType super = SuperTalentType::None) {
    auto rank = std::make_shared<TalentsXP_LevelConfig>();
    rank->AvailableTalents = std::move(talents);
    if (super != SuperTalentType::None) {
        rank->SuperTalent = std::make_shared<SuperTalentConfig>();
        rank->SuperTalent->SuperTalentType = super;
    }
    return rank;
}

std::shared_ptr<TalentLevelPurchasedTalentsData> Bought(int amount, bool super) {
    auto record = std::make_shared<TalentLevelPurchasedTalentsData>();
    record->AmountOfTalentsPurchased = amount;
    record->IsSUperTalentBought = super;
    return record;
}

TEST(HeroStatsTest, MoveSpeedStartsWithItemsAndAbilityLevelsReplaceIt) {
    HeroDataConfig hero;
    hero.Default_MoveSpeed = 5.0f;
    hero.MovementData->_forwardMoveSpeed = 7.0f;
    HeroItemModifiers items;
    items.MoveSpeed = [](float speed) { return speed * 1.2f; };
    // Without ranks there is no purchase record to look up, so the lookup can stay empty. The
    // speed is 5.0 x 1.2 = 6.0, taken from Default_MoveSpeed and not from the 7.0 in MovementData.
    const HeroStats stats = HeroStats::Compute(hero, {}, items, {}, {});
    EXPECT_FLOAT_EQ(stats.MoveSpeed, 6.0f);
    // Each level from the authored speed alone: no item bonus, no compounding.
    EXPECT_FLOAT_EQ(HeroStats::MoveSpeedForAbilityLevel(hero.MovementData->Original_ForwardMoveSpeed(), 1.1f),
                    7.7f);
    EXPECT_FLOAT_EQ(HeroStats::MoveSpeedForAbilityLevel(hero.MovementData->Original_ForwardMoveSpeed(), 1.2f),
                    8.4f);
}

TEST(HeroStatsTest, HealthLevelsRecomputeFromTheLevelStartMaximum) {
    const int levelStart = 100;
    int maximum = levelStart;
    // Each pass starts from 100 again, giving 120 and then 150. Feeding the first result into the
    // second would give 180.
    for (float multiplyer : {1.2f, 1.5f}) maximum = HeroStats::HealthForAbilityLevel(levelStart, multiplyer);
    EXPECT_EQ(maximum, 150);
    EXPECT_EQ(HeroStats::HealthForAbilityLevel(101, 1.5f), 151);  // truncated toward zero
}

TEST(HeroStatsTest, ItemsThenTalentsMakeTheLevelStartStats) {
    HeroDataConfig hero;
    hero.Default_HelathAmount = 100;
    hero.Default_Damage = 10;
    hero.Default_FireCooldown = 1.0f;
    HeroItemModifiers items;
    items.Health = [](int health) { return health * 2; };
    items.ReloadTime = [](float reload) { return reload * 0.5f; };
    items.Coins = [](float coins) { return coins + 0.25f; };
    const std::map<int, std::shared_ptr<TalentsXP_LevelConfig>> ranks{
        // Health and damage on one talent: only the health counts. The speed talent adds nothing.
        {0,
         Rank({Talent(5, 0, 3), Talent(0, 2, 0), Talent(0, 0, 4)}, SuperTalentType::HealAfterAbilityIncome)},
        // A super talent bought without talents is not applied.
        {1, Rank({Talent(50, 0, 0)}, SuperTalentType::FreeTalentOnStart)},
        // The third talent is not bought.
        {2, Rank({Talent(0, 0, 0), Talent(7, 0, 0), Talent(1000, 0, 0)})}};
    // The number bought counts talents from the front of the rank's list, so rank 2 with two
    // bought takes the 0 and the 7 and leaves the 1000. The lookup uses at(), which throws for a
    // rank that has no record here.
    const std::map<int, std::shared_ptr<TalentLevelPurchasedTalentsData>> records{
        {0, Bought(3, true)}, {1, Bought(0, true)}, {2, Bought(2, false)}};
    const HeroStats stats =
        HeroStats::Compute(hero,
                           {Stat(ItemStatType::HealthIncrease, 20), Stat(ItemStatType::DamageIncrease, 2),
                            Stat(ItemStatType::HealthIncrease, 5)},
                           items, ranks, [&](int rank) { return records.at(rank); });

    EXPECT_EQ(stats.ItemsHealth, 25);
    EXPECT_EQ(stats.ItemsDamage, 2);
    // Item stats are added before the health modifier and talents after it: (100 + 25) x 2 = 250,
    // then 5 from rank 0 and 7 from rank 2 make 262. Doubling after the talents would give 274.
    EXPECT_EQ(stats.HealthCalculated, (100 + 25) * 2 + 5 + 7);
    // No damage modifier is set, so 10 + 2 = 12 stays as it is. Only the third talent of rank 0
    // adds to it, since the 3 on the first talent is dropped in favour of its health.
    EXPECT_EQ(stats.DamageCalculated, 12 + 4);
    EXPECT_FLOAT_EQ(stats.ReloadTime, 0.5f);
    EXPECT_FLOAT_EQ(stats.CoinsMultiplyer_Final, 1.25f);
    EXPECT_TRUE(stats.CanHealAfterAbilityIncome);
    // Rank 1 has its super talent marked as bought but no ordinary talents, which is why this flag
    // stays false while the one from rank 0 is set.
    EXPECT_FALSE(stats.CanGiveStartGoldenTalent);

    const std::vector<std::string> lines = stats.IntroLogLines(hero);
    // The checks below go by line index, so adding, removing or moving a log line breaks them even
    // when the numbers are right.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[1], "-----[INTRO DATA LOG]------");
    EXPECT_EQ(lines[4], "RESULT HEALTH: 262");
    EXPECT_EQ(lines[8], "RESULT DAMAGE: 16");
    EXPECT_EQ(lines[14], "RESULT RELOAD-TIME: 0.5");
    EXPECT_EQ(lines[16], "RESULT COINS-MULTIPLYER: 1.25");
}

TEST(HeroStatsTest, ABoughtCountBeyondTheListStopsAtItsEnd) {
    HeroStats stats;
    // The record claims five talents where the rank lists one. The loop has to stop at the end of
    // the list, and health becomes 1 because the stats start from zero.
    stats.ApplyTalents({{0, Rank({Talent(1, 0, 0)})}}, [](int) { return Bought(5, false); });
    EXPECT_EQ(stats.HealthCalculated, 1);
}

}  // namespace
