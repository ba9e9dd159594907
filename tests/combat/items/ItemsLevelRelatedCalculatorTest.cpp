/*
 * Checks the one scaling rule behind item stats and upgrade prices: level 0 gives the base
 * unchanged, and any higher level gives base x multiplier x level. Integer results are truncated,
 * float results are not, and the price functions scale only the amount.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/items/ItemsLevelRelatedCalculator.h"

TEST(ItemsLevelRelatedCalculator, LevelZeroIsTheBaseAndHigherLevelsGrowLinearly) {
    struct Case {
        float Multiplier;
        int Base;
        int Level;
        int Expected;
    };
    // Growth is linear and not compound: 100 at 1.5 gives 450 at level 3, where repeated
    // multiplication would give 337. The multiplier applies from level 1 onward, so level 0 is a
    // separate case and not a product with zero.
    const std::vector<Case> cases = {
        {1.5f, 100, 0, 100}, {1.5f, 100, 1, 150}, {1.5f, 100, 2, 300},
        {1.5f, 100, 3, 450}, {1.5f, 7, 1, 10},  // 10.5 truncated
        {0.9f, 10, 1, 9},                       // single precision: 9.0 exactly, not 8.999...
        {0.9f, 1, 10, 9},                       // 0.9f x 10
        {0.5f, 100, 1, 50},                     // below 1 a level-1 value drops under the base
        {3.0f, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Base << " x " << c.Multiplier << " at level " << c.Level);
        EXPECT_EQ(ItemsLevelRelatedCalculator::GetLevelRelatedValue(c.Multiplier, c.Base, c.Level),
                  c.Expected);
    }
    EXPECT_FLOAT_EQ(ItemsLevelRelatedCalculator::GetLevelRelatedValue(1.5f, 7.0f, 1), 10.5f);
    EXPECT_FLOAT_EQ(ItemsLevelRelatedCalculator::GetLevelRelatedValue(1.5f, 7.0f, 0), 7.0f);
}

TEST(ItemsLevelRelatedCalculator, PricesKeepTheirCurrencyAndScrollKind) {
    CurrencyPrice coins;
    coins.CurrencyType = CurrencyType::Crystals;
    coins.CurrencyAmount = 40;
    const auto currency = ItemsLevelRelatedCalculator::GetCorrectPrice_Currency(1.25f, coins, 3);
    EXPECT_EQ(currency->CurrencyType, CurrencyType::Crystals);
    // 40 x 1.25 x 3 = 150.
    EXPECT_EQ(currency->CurrencyAmount, 150);

    ScrollPrice scrolls;
    scrolls.ScrollToUpgrade = ScrollType::BootsScroll;
    scrolls.Amount = 3;
    const auto scroll = ItemsLevelRelatedCalculator::GetCorrectScrollPrice(1.5f, scrolls, 1);
    EXPECT_EQ(scroll->ScrollToUpgrade, ScrollType::BootsScroll);
    // 3 x 1.5 x 1 = 4.5 is cut to 4, so scroll amounts are never rounded up.
    EXPECT_EQ(scroll->Amount, 4);
    EXPECT_EQ(ItemsLevelRelatedCalculator::GetCorrectScrollPrice(1.5f, scrolls, 0)->Amount, 3);
}
