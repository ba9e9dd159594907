/*
 * Exercises the save helper as the single way into a game's save data: currencies, scrolls,
 * heroes, areas, talents and equipment. The fixture joins the helper to a store that counts saves
 * and to a table of area rules, and captures the log. Many helper calls change the live record
 * without saving, so the tests check the save count to show which calls write and which leave that
 * to the caller. Refused requests are recognised by their log message and by data that stays
 * unchanged.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "SaveTestSupport.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/IGameAreaProgressRules.h"

using namespace save_test;

namespace {

// The areas' rules as the helper asks for them; an index outside the list has none.
struct AreaRulesTable : IGameAreaProgressRules {
    std::vector<AreaProgressRules> Areas;

    std::optional<AreaProgressRules> GetAreaProgressRules(int areaIndex) const override {
        // Checked before the cast, since a negative index would turn into a huge unsigned one.
        if (areaIndex < 0 || areaIndex >= static_cast<int>(Areas.size())) {
            return std::nullopt;
        }
        return Areas[static_cast<size_t>(areaIndex)];
    }
};

// The second and third values say whether the area is gated and which area must have been
// completed first; an ungated area ignores the index.
IGameAreaProgressRules::AreaProgressRules AreaWithLevels(int levels, bool gated = false, int gate = 0) {
    return {levels, gated, gate};
}

class SaveDataHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        areas = std::make_shared<AreaRulesTable>();
        // Area 0 has 5 levels and is open from the start; area 1 has 3 levels and opens through
        // area 0.
        areas->Areas = {AreaWithLevels(5), AreaWithLevels(3, true, 0)};
        helper = std::make_unique<GameSaveDataHelper>(areas);
        helper->Initialize(store);
    }

    std::shared_ptr<CountingSaveLoadSystem> store = std::make_shared<CountingSaveLoadSystem>();
    std::shared_ptr<AreaRulesTable> areas;
    std::unique_ptr<GameSaveDataHelper> helper;
    // Lives as long as the test, so the message counts below are totals since the fixture was
    // made, not since the last call.
    eng::LogCapture log;
};

// Builds a price for one scroll type; the helper takes the same type for adding to the inventory
// and for paying.
std::shared_ptr<ScrollPrice> Scrolls(ScrollType type, int amount) {
    return std::make_shared<ScrollPrice>(ScrollPrice{type, amount});
}

}  // namespace

TEST_F(SaveDataHelperTest, NewSaveThroughTheFacade) {
    EXPECT_EQ(GameSaveDataHelper::Instance, helper.get());
    EXPECT_EQ(helper->GetCoinsAmount(), 100);
    EXPECT_EQ(helper->GetCrystalsAmount(), 0);
    EXPECT_EQ(helper->HeroSaveData()->PurchasedHeroes, (eng::nrbf::List<HeroType>{HeroType::Archer}));
    auto weapon = helper->HeroSaveData()->EquippedUniversal_Weapon;
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->ItemType, ItemType::Bow);
    // The same object, not a copy, so a change made through the helper is already in the record
    // that gets saved.
    EXPECT_EQ(helper->HeroSaveData(), store->Data()->PlayerHeroSaveData);
    EXPECT_EQ(helper->FtueDataController().FtueProgressionSaveData(), store->Data()->FtueProgressionSaveData);
}

TEST_F(SaveDataHelperTest, CurrenciesHaveNoLowerBoundAndAreCopiedBackAfterEachRaise) {
    int raised = 0;
    int seenInRecordAtRaise = 0;
    helper->OnCurrenciesUpdated().AddListener([&] {
        ++raised;
        // Reads the record during the event to show what a listener would find there.
        seenInRecordAtRaise = store->Data()->Resources->Coins;
    });
    helper->AddCoinsAmount(50);
    EXPECT_EQ(seenInRecordAtRaise, 100);  // raised before the copy into the record
    helper->RemoveCoins(200);
    // 100 + 50 - 200 = -50: removal does not check the balance, so callers have to ask
    // IsEnoughResources first.
    EXPECT_EQ(helper->GetCoinsAmount(), -50);
    EXPECT_EQ(store->Data()->Resources->Coins, -50);
    EXPECT_EQ(raised, 2);
    // Currency changes reach the record but not the disk; a save has to be requested separately.
    EXPECT_EQ(store->GameSaves, 0);
    helper->AddCrystalsAmount(7);
    helper->RemoveCrystalsAmount(2);
    EXPECT_EQ(store->Data()->Resources->Crystals, 5);
}

TEST_F(SaveDataHelperTest, UnknownCurrencyIsNeverEnoughAndCannotBeRemoved) {
    auto price = std::make_shared<CurrencyPrice>();
    price->CurrencyType = static_cast<CurrencyType>(1);
    // A price of 0 would be affordable for a known currency with 100 coins in hand, so the refusal
    // comes from the type alone.
    price->CurrencyAmount = 0;
    EXPECT_FALSE(helper->IsEnoughResources(price));
    helper->RemoveCurrencyPrice(price);
    EXPECT_EQ(CountAny(log, "Try to remove unknown currency"), 1);
    price->CurrencyType = CurrencyType::Coins;
    // Exactly the starting balance of 100, which is enough; 101 is not.
    price->CurrencyAmount = 100;
    EXPECT_TRUE(helper->IsEnoughResources(price));
    price->CurrencyAmount = 101;
    EXPECT_FALSE(helper->IsEnoughResources(price));
}

TEST_F(SaveDataHelperTest, ScrollsAddRemoveAndRefusals) {
    // A type that was never added reads as 0, but the query also logs.
    EXPECT_EQ(helper->GetAmountOfScrollsInPocket(ScrollType::ArmourScroll), 0);
    EXPECT_EQ(CountAny(log, "Try to get scroll that are not in inventory"), 1);
    // A missing price and the type None both count as free, whatever the amount.
    EXPECT_TRUE(helper->CanAffordScrolls(nullptr));
    EXPECT_TRUE(helper->CanAffordScrolls(Scrolls(ScrollType::None, 9)));
    helper->AddItemToInventory(Scrolls(ScrollType::ArmourScroll, 3));
    EXPECT_EQ(helper->GetAmountOfScrollsInPocket(ScrollType::ArmourScroll), 3);
    // Removal is all or nothing: asking for 5 with 3 in hand takes none.
    helper->RemoveScrollPrice(Scrolls(ScrollType::ArmourScroll, 5));
    EXPECT_EQ(CountAny(log, "Try to remove scroll failed. Not enough amount"), 1);
    EXPECT_EQ(helper->GetAmountOfScrollsInPocket(ScrollType::ArmourScroll), 3);
    helper->RemoveScrollPrice(Scrolls(ScrollType::ArmourScroll, 3));
    // Using up the last scroll leaves the key in place with an amount of 0, unlike a type that was
    // never added.
    EXPECT_TRUE(helper->HeroSaveData()->ScrollsInPocket.ContainsKey(ScrollType::ArmourScroll));
    EXPECT_EQ(helper->GetAmountOfScrollsInPocket(ScrollType::ArmourScroll), 0);
    // Free when asking about cost, but refused with a log message when asked to be removed.
    helper->RemoveScrollPrice(nullptr);
    helper->RemoveScrollPrice(Scrolls(ScrollType::None, 1));
    EXPECT_EQ(CountAny(log, "Try to remove null scroll-price"), 2);
    helper->RemoveScrollAmount(ScrollType::BootsScroll, 1);
    EXPECT_EQ(CountAny(log, "Try to remove scroll that are not in inventory"), 1);
}

TEST_F(SaveDataHelperTest, HeroPurchaseSavesOnlyWhenAppended) {
    // A new save already owns Archer, so this is a duplicate: it is logged, not appended, and not
    // saved.
    helper->AddNewHeroAsPurchased(HeroType::Archer);
    EXPECT_EQ(CountAny(log, "Try to save already unlocked hero type"), 1);
    EXPECT_EQ(store->GameSaves, 0);
    helper->AddNewHeroAsPurchased(HeroType::Ninja);
    EXPECT_EQ(store->GameSaves, 1);
    EXPECT_EQ(helper->HeroSaveData()->PurchasedHeroes.Count(), 2);
    helper->SetNewSelectedHeroType(HeroType::Ninja);
    EXPECT_EQ(helper->HeroSaveData()->HeroType, HeroType::Ninja);
    // Selecting a hero saves too, which brings the count from 1 to 2.
    EXPECT_EQ(store->GameSaves, 2);
}

TEST_F(SaveDataHelperTest, FindOrAppendReturnsTheSameLiveEntry) {
    // The list starts empty, so this appends an entry. It sits at position 0 but carries AreaIndex
    // 2: entries are found by that field, not by their place in the list.
    auto area = helper->GetThisGameArea_SaveData_ByIndex(2);
    EXPECT_EQ(area->AreaIndex, 2);
    EXPECT_EQ(helper->SaveData()->GameAreaSaveData.Count(), 1);
    EXPECT_EQ(helper->GetThisGameArea_SaveData_ByIndex(2), area);
    auto talent = helper->GetSaveDataForTalentLevel(4);
    EXPECT_EQ(talent->TalentLevelIndex, 4);
    EXPECT_EQ(helper->GetSaveDataForTalentLevel(4), talent);
    helper->UpdateTalentsXPData(3, 40);
    EXPECT_EQ(helper->GetPlayerTalentsXPSaveData()->TalentsXP_Points, 40);
    // Neither creating these entries nor updating the talent points saves the game.
    EXPECT_EQ(store->GameSaves, 0);
}

TEST_F(SaveDataHelperTest, AreaCompletionAndUnlock) {
    auto area = helper->GetThisGameArea_SaveData_ByIndex(0)->AreaSaveData;
    // Index 4 is the last of the area's 5 levels, so one is still to be played; only 5 counts as
    // complete.
    area->NextLevelIndex = 4;
    EXPECT_FALSE(helper->IsGameAreaCurrentlyComplete(0));
    EXPECT_EQ(store->GameSaves, 0);
    EXPECT_FALSE(helper->IsGameAreaUnlocked(1));
    area->NextLevelIndex = 5;
    // This query has side effects: the first time it finds the area complete it sets
    // WasEverComplete and saves the game.
    EXPECT_TRUE(helper->IsGameAreaCurrentlyComplete(0));
    EXPECT_TRUE(area->WasEverComplete);
    EXPECT_EQ(store->GameSaves, 1);
    // Area 0 restarted: area 1 stays open through WasEverComplete, without a save.
    area->NextLevelIndex = 0;
    EXPECT_TRUE(helper->IsGameAreaUnlocked(1));
    EXPECT_EQ(store->GameSaves, 1);
    // Area 0 is ungated, so its own progress does not matter.
    EXPECT_TRUE(helper->IsGameAreaUnlocked(0));
}

TEST_F(SaveDataHelperTest, AreaQueriesWithoutConfigurationLogAndAnswerFalse) {
    // The configuration logs an index it has no area for (see the area configuration's tests).
    EXPECT_FALSE(helper->IsGameAreaCurrentlyComplete(9));
    EXPECT_FALSE(helper->IsGameAreaUnlocked(-1));
    // Appended as index 2 while the table has three areas, so the rules for gate 7 come back empty
    // and the area stays locked.
    areas->Areas.push_back(AreaWithLevels(1, true, 7));  // gated on an area that does not exist
    EXPECT_FALSE(helper->IsGameAreaUnlocked(2));
    EXPECT_EQ(store->GameSaves, 0);

    // With no rules at all, even area 0, open in the other tests, is reported as locked, and each
    // of the two queries logs.
    GameSaveDataHelper unconfigured(nullptr);
    unconfigured.Initialize(store);
    EXPECT_FALSE(unconfigured.IsGameAreaUnlocked(0));
    EXPECT_FALSE(unconfigured.IsGameAreaCurrentlyComplete(0));
    EXPECT_EQ(CountAny(log, "ERROR! Unsupported game-area-config"), 2);
}

TEST_F(SaveDataHelperTest, EquipmentSlotsAndPockets) {
    auto hero = helper->HeroSaveData();
    auto amulet =
        std::make_shared<UniversalItemInPocket>(UniversalItemInPocket{ItemType::Amulet, 2, RarityType::Epic});
    // The Ring category fills the amulet field, and the slot holds the very object passed in.
    helper->TryToPutIOtemToSlot_Universal(ItemCategory::Ring, amulet);
    EXPECT_EQ(hero->EquippedUniversal_Amulet, amulet);
    // Despite its name this only copies into the pockets; the slot stays filled until
    // SetToNullItemFromSlot clears it. A caller that skips the second step ends up with the item
    // in both places.
    helper->TryMoveFromSlotToInventory_Universal(ItemCategory::Ring);
    ASSERT_EQ(hero->ItemsInPockets.Count(), 1);
    EXPECT_NE(hero->ItemsInPockets[0], amulet);  // a copy
    EXPECT_EQ(hero->ItemsInPockets[0]->Level, 2);
    EXPECT_EQ(hero->EquippedUniversal_Amulet, amulet);
    helper->SetToNullItemFromSlot(ItemCategory::Ring);
    EXPECT_EQ(hero->EquippedUniversal_Amulet, nullptr);
    // An empty slot has nothing to copy and an unknown category matches no slot, so neither call
    // adds to the pockets.
    helper->TryMoveFromSlotToInventory_Universal(ItemCategory::Boots);  // empty slot
    helper->SetToNullItemFromSlot(static_cast<ItemCategory>(9));        // no such slot
    EXPECT_EQ(hero->ItemsInPockets.Count(), 1);

    // Unlike the move from a slot, this stores the given object itself, so the pockets now hold an
    // equal copy at 0 and the original at 1.
    helper->AddItemToInventory_Universal(amulet);
    EXPECT_EQ(hero->ItemsInPockets[1], amulet);
    // Removal compares values, not pointers: a newly made equal item matches. Only the first match
    // goes, the copy at 0, and the original moves down to its place.
    helper->RemoveItemFromInventory_Universal(std::make_shared<UniversalItemInPocket>(
        UniversalItemInPocket{ItemType::Amulet, 2, RarityType::Epic}));
    ASSERT_EQ(hero->ItemsInPockets.Count(), 1);
    EXPECT_EQ(hero->ItemsInPockets[0], amulet);
    // A default item equals nothing in the pockets, so the call logs and removes nothing.
    helper->RemoveItemFromInventory_Universal(std::make_shared<UniversalItemInPocket>());
    EXPECT_EQ(CountAny(log, "Try to remove from inventory item that was not found"), 1);
}
