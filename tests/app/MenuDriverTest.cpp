#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>

#include "combat/areas/GameAreaConfig.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "engine/core/Application.h"
#include "engine/io/File.h"
#include "engine/serial/json/ContentLoader.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "frame/save/SaveData.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/save/TalentLevelPurchasedTalentsData.h"
#include "frame/save/TalentsXP_SaveDatar.h"
#include "support/SaveInFolder.h"
#include "support/TempFolder.h"

using testsupport::SaveInFolder;
using testsupport::TalentsBought;

namespace {

// Runs `command` through the shell; its exit code.
int RunShell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Scrolls(SaveLoadSystem::SaveData& data, ScrollType type) {
    int count = 0;
    data.PlayerHeroSaveData->ScrollsInPocket.TryGetValue(type, count);
    return count;
}

// A save past its first launch in `folder`/data (the first launch plays the first level; every later one
// opens the menu); its folder.
std::filesystem::path PlayedInSave(const TempFolder& folder) {
    const std::filesystem::path data = folder.Path() / "data";
    EXPECT_EQ(RunShell(std::string("'") + WW_GAME_EXECUTABLE + "' --headless --seconds 3 --data-dir '" +
                       data.string() + "' >/dev/null 2>&1"),
              0);
    return data;
}

// One visit of the driver to the menu on `data`; its exit code, and what it printed in `printed`.
int VisitTheMenu(const TempFolder& folder, const std::filesystem::path& data, std::string& printed) {
    const std::filesystem::path out = folder.Path() / "bought.txt";
    const std::filesystem::path driver = std::filesystem::path(WW_SOURCE_DIR) / "scripts/driver/menu.py";
    const int status = RunShell("python3 '" + driver.string() + "' '" + WW_GAME_EXECUTABLE + "' '" +
                                data.string() + "' >'" + out.string() + "' 2>&1");
    printed = eng::File::ReadAllText(out);
    return status;
}

void SetTalentsBought(SaveLoadSystem::SaveData& data, std::initializer_list<int> bought) {
    data.TalentsXP_SaveData->TalentsSaveDataCollection.Clear();
    int rank = 0;
    for (int count : bought) {
        auto record = std::make_shared<TalentLevelPurchasedTalentsData>();
        record->TalentLevelIndex = rank++;
        record->AmountOfTalentsPurchased = count;
        data.TalentsXP_SaveData->TalentsSaveDataCollection.Add(record);
    }
}

// The shipped talents, so that what a test expects follows the content's prices.
std::shared_ptr<TalentsXP_ConfigsContainer> ShippedTalents() {
    return eng::ContentLoader::Load<TalentsXP_ConfigsContainer>(
        std::filesystem::path(WW_SOURCE_DIR) / "content" / "TalentsXP_ConfigsContainer.json");
}

// The number after `before` in `text` (-1 when there is none).
int NumberAfter(const std::string& text, const std::string& before) {
    const std::size_t at = text.find(before);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + before.size());
}

}  // namespace

// The play-through driver's visit to the menu between levels, on the save of a player back from the first
// level (so the talents tutorial runs) with coins, weapon scrolls and an armour in the pockets: it buys
// the first talent through the tutorial's pointer, puts the armour on (its slot was empty) and upgrades
// the bow, all by taps; the save file the game wrote holds all three and what they cost.
TEST(MenuDriver, BuysATalentEquipsAnEmptySlotAndUpgradesTheWeapon) {
    TempFolder folder;
    const std::filesystem::path data = PlayedInSave(folder);
    const int coins = 1000;
    {
        SaveInFolder save(data);
        ASSERT_FALSE(save.Data().FtueProgressionSaveData->IsFirstLaunch);
        save.Data().FtueProgressionSaveData->IsFirstPlayTutorialComplete = true;
        save.Data().FtueProgressionSaveData->IsTalentsTutorialComplete = false;
        save.Data().Resources->Coins = coins;
        save.Data().PlayerHeroSaveData->ScrollsInPocket.Set(ScrollType::WeaponScroll, 3);
        auto armour = std::make_shared<UniversalItemInPocket>();
        armour->ItemType = ItemType::Armour;
        armour->RarityType = RarityType::Rare;
        save.Data().PlayerHeroSaveData->ItemsInPockets.Add(armour);
        save.Data().PlayerHeroSaveData->EquippedUniversal_Armour = nullptr;
        save.Store.SaveGame();
    }
    std::string bought;
    ASSERT_EQ(VisitTheMenu(folder, data, bought), 0) << bought;
    const int talentPrice = NumberAfter(bought, "talent rank 1 #1 for ");
    const int upgradePrice = NumberAfter(bought, "upgraded weapon to level 1 (price ");
    EXPECT_EQ(
        talentPrice,
        ShippedTalents()->_availableXPLevelConfigs[0]->AvailableTalents[0]->PurchaseCost->CurrencyAmount)
        << bought;
    EXPECT_GT(upgradePrice, 0) << bought;
    EXPECT_NE(bought.find("equipped Rare armour"), std::string::npos) << bought;

    SaveInFolder after(data);
    EXPECT_EQ(TalentsBought(after.Data(), 0), 1);
    const auto& hero = *after.Data().PlayerHeroSaveData;
    ASSERT_TRUE(hero.EquippedUniversal_Armour);
    EXPECT_EQ(hero.EquippedUniversal_Armour->RarityType, RarityType::Rare);
    EXPECT_EQ(hero.ItemsInPockets.Count(), 0);
    ASSERT_TRUE(hero.EquippedUniversal_Weapon);
    EXPECT_EQ(hero.EquippedUniversal_Weapon->Level, 1);
    EXPECT_EQ(Scrolls(after.Data(), ScrollType::WeaponScroll), 2);
    // The talent's price and the bow's first upgrade.
    EXPECT_EQ(after.Data().Resources->Coins, coins - talentPrice - upgradePrice);
    EXPECT_TRUE(after.Data().FtueProgressionSaveData->IsTalentsTutorialComplete);
}

// Higher up the tree, out of sight at first: with two ranks bought, the second rank's super talent and the
// third rank's first talent are on offer; the cheaper goes first, the other at the next visit. A pocket bow
// no better than the equipped one stays in the pockets.
TEST(MenuDriver, BuysTheCheapestOfferFirstWhereverItStandsOnTheTree) {
    const auto talents = ShippedTalents();
    ASSERT_GE(talents->_availableXPLevelConfigs.size(), 3u);
    const auto& super = talents->_availableXPLevelConfigs[1]->SuperTalent;
    if (!super || super->SuperTalentType == SuperTalentType::None)
        GTEST_SKIP() << "no super talent in rank 2";
    const CurrencyPrice superPrice = *super->PurchaseCost;
    const CurrencyPrice nextPrice = *talents->_availableXPLevelConfigs[2]->AvailableTalents[0]->PurchaseCost;
    auto line = [](const char* what, const CurrencyPrice& price) {
        return std::string(what) + " for " + std::to_string(price.CurrencyAmount) +
               (price.CurrencyType == CurrencyType::Crystals ? " crystals\n" : " coins\n");
    };
    const std::string superLine = line("super talent of rank 2", superPrice);
    const std::string nextLine = line("talent rank 3 #1", nextPrice);
    // Cheapest first; on equal amounts coins before crystals, then the lower place on the tree.
    const auto order = [](const CurrencyPrice& price, int rank) {
        return std::make_tuple(price.CurrencyAmount, price.CurrencyType == CurrencyType::Crystals, rank);
    };
    const bool superFirst = order(superPrice, 2) < order(nextPrice, 3);

    TempFolder folder;
    const std::filesystem::path data = PlayedInSave(folder);
    const int coins = 100000;
    const int crystals = 100000;
    {
        SaveInFolder save(data);
        save.Data().Resources->Coins = coins;
        save.Data().Resources->Crystals = crystals;
        save.Data().TalentsXP_SaveData->TalentsXP_Level = 2;
        SetTalentsBought(save.Data(),
                         {static_cast<int>(talents->_availableXPLevelConfigs[0]->AvailableTalents.size()),
                          static_cast<int>(talents->_availableXPLevelConfigs[1]->AvailableTalents.size())});
        auto bow = std::make_shared<UniversalItemInPocket>();
        bow->ItemType = ItemType::Bow;
        bow->RarityType = RarityType::Common;
        save.Data().PlayerHeroSaveData->ItemsInPockets.Add(bow);
        save.Store.SaveGame();
    }
    std::string first, second;
    ASSERT_EQ(VisitTheMenu(folder, data, first), 0) << first;
    EXPECT_EQ(first, superFirst ? superLine : nextLine);
    ASSERT_EQ(VisitTheMenu(folder, data, second), 0) << second;
    EXPECT_EQ(second, superFirst ? nextLine : superLine);

    SaveInFolder after(data);
    const auto spent = [&](CurrencyType type) {
        return (superPrice.CurrencyType == type ? superPrice.CurrencyAmount : 0) +
               (nextPrice.CurrencyType == type ? nextPrice.CurrencyAmount : 0);
    };
    EXPECT_EQ(after.Data().Resources->Crystals, crystals - spent(CurrencyType::Crystals));
    EXPECT_EQ(after.Data().Resources->Coins, coins - spent(CurrencyType::Coins));
    EXPECT_EQ(TalentsBought(after.Data(), 2), 1);
    EXPECT_EQ(after.Data().PlayerHeroSaveData->ItemsInPockets.Count(), 1);
}

// Every area played to its end: the lobby offers PLAY AGAIN in place of PLAY, and the visit reads it as the
// way back into a level (it used to end on "no play button to tap").
TEST(MenuDriver, AFinishedLastAreaOffersPlayAgain) {
    const auto areas = eng::ContentLoader::Load<GameAreaConfigContainer>(
        std::filesystem::path(WW_SOURCE_DIR) / "content" / "areas.json");
    ASSERT_FALSE(areas->GameAreasConfig.empty());
    TempFolder folder;
    const std::filesystem::path data = PlayedInSave(folder);
    {
        SaveInFolder save(data);
        save.Data().FtueProgressionSaveData->IsFirstPlayTutorialComplete = true;
        save.Data().FtueProgressionSaveData->IsTalentsTutorialComplete = true;
        auto& progress = *save.Data().OrvelleSaveData;
        progress.GameAreaSaveData.Clear();
        for (std::size_t index = 0; index < areas->GameAreasConfig.size(); ++index) {
            auto entry = std::make_shared<GameAreaSaveDataByAreaIndex>();
            entry->AreaIndex = static_cast<int>(index);
            entry->AreaSaveData->NextLevelIndex =
                static_cast<int>(areas->GameAreasConfig[index]->AreaLevelsConfig.size());
            entry->AreaSaveData->WasEverComplete = true;
            progress.GameAreaSaveData.Add(entry);
        }
        progress.SelectedArea = static_cast<int>(areas->GameAreasConfig.size()) - 1;
        save.Store.SaveGame();
    }
    std::string printed;
    EXPECT_EQ(VisitTheMenu(folder, data, printed), 0) << printed;
    EXPECT_EQ(printed.find("MenuError"), std::string::npos) << printed;
}
