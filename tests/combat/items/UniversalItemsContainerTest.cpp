/*
 * Fills an item container by hand with a few kinds and asks it about owned or drawn items. Lookups
 * go by item type and then by rarity, and a miss at either step gives a null pointer instead of an
 * error. The random draw has to stay within the rarities its kind has data for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "ItemFixtures.h"
#include "combat/items/UniversalItemsContainer.h"
#include "frame/extensions/RandomElementFromList.h"

using namespace item_fixtures;

TEST(UniversalItemsContainer, SpecificDataIsTheUpgradeFromTheCurrentLevelAndTheStatAtIt) {
    UniversalItemsContainer items;
    items.AllItems = {Kind(ItemType::Bow, ItemStatType::DamageIncrease, 7, {RarityType::Common})};
    struct Case {
        int Level;
        int Coins;
        int Scrolls;
        int Stat;
    };
    // In these rows the stat grows in step with the coins: level 1 costs 150 / 100 = 1.5 times
    // level 0, and 7 * 1.5 = 10.5 is expected as 10; level 4 gives 7 * 6 = 42.
    for (const Case& c : std::vector<Case>{{0, 100, 2, 7}, {1, 150, 4, 10}, {4, 600, 16, 42}}) {
        SCOPED_TRACE(c.Level);
        const auto data =
            items.CalculateSpecificItemConfig(*Owned(ItemType::Bow, RarityType::Common, c.Level));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->UpgradePrice_Currency->CurrencyAmount, c.Coins);
        EXPECT_EQ(data->UpgradePrice_Scroll->Amount, c.Scrolls);
        EXPECT_EQ(data->UpgradePrice_Scroll->ScrollToUpgrade, ScrollType::WeaponScroll);
        EXPECT_EQ(data->ClaculatedStat->StatValue, c.Stat);
        EXPECT_EQ(data->ClaculatedStat->ItemStatType, ItemStatType::DamageIncrease);
        EXPECT_EQ(data->ThisItemMaxLevel, 10);
    }
    // The Bow kind exists but has Common data alone; the Staff has no kind at all.
    EXPECT_EQ(items.CalculateSpecificItemConfig(*Owned(ItemType::Bow, RarityType::Epic)), nullptr);
    EXPECT_EQ(items.CalculateSpecificItemConfig(*Owned(ItemType::Staff, RarityType::Common)), nullptr);
}

TEST(UniversalItemsContainer, TheFirstKindOfATypeWins) {
    UniversalItemsContainer items;
    items.AllItems = {Kind(ItemType::Boots, ItemStatType::HealthIncrease, 5, {RarityType::Common}),
                      Kind(ItemType::Boots, ItemStatType::HealthIncrease, 50, {RarityType::Common})};
    // Compares pointers, so the very first entry must come back, not an equal copy.
    EXPECT_EQ(items.GetItemConfig(*Owned(ItemType::Boots, RarityType::Common)), items.AllItems[0]);
}

TEST(UniversalItemsContainer, ARewardItemIsDrawnAmongTheRaritiesTheKindHas) {
    UniversalItemsContainer items;
    items.AllItems = {
        Kind(ItemType::Amulet, ItemStatType::HealthIncrease, 10, {RarityType::Rare, RarityType::Epic}),
        Kind(ItemType::Staff, ItemStatType::DamageIncrease, 10, {})};
    // The fixed seed makes the draws repeatable, and 200 of them make it all but certain that both
    // rarities turn up.
    RandomElementFromList::Seed(7);
    std::set<RarityType> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        const auto item = items.RandomizeItemByType(ItemType::Amulet);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemType, ItemType::Amulet);
        EXPECT_EQ(item->Level, 0);
        drawn.insert(item->RarityType);
    }
    EXPECT_EQ(drawn, (std::set<RarityType>{RarityType::Rare, RarityType::Epic}));
    EXPECT_EQ(items.RandomizeItemByType(ItemType::Staff), nullptr);  // no rarity data at all
    EXPECT_EQ(items.RandomizeItemByType(ItemType::Boots), nullptr);  // no such kind
}
