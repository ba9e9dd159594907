#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/io/File.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "frame/save/SaveData.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/save/TalentsXP_SaveDatar.h"
#include "support/TempFolder.h"

namespace {

// Runs `command` through the shell; its exit code.
int RunShell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The save in `data` as the game reads it, opened by an application of its own on that folder.
struct SaveInFolder {
    eng::Application App;
    SaveLoadSystem::SaveLoadSystemBinaryFIle Store;

    explicit SaveInFolder(const std::filesystem::path& data) : App(Options(data)), Store(data) {
        Store.Initialize();
    }
    static eng::LaunchOptions Options(const std::filesystem::path& data) {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.TemporaryDataDir = false;
        options.DataDir = data.string();
        return options;
    }
    SaveLoadSystem::SaveData& Data() { return *Store.Data(); }
};

int TalentsBought(SaveLoadSystem::SaveData& data, int rank) {
    for (const auto& record : data.TalentsXP_SaveData->TalentsSaveDataCollection)
        if (record && record->TalentLevelIndex == rank) return record->AmountOfTalentsPurchased;
    return 0;
}

int Scrolls(SaveLoadSystem::SaveData& data, ScrollType type) {
    int count = 0;
    data.PlayerHeroSaveData->ScrollsInPocket.TryGetValue(type, count);
    return count;
}

}  // namespace

// The play-through driver's visit to the menu between levels, on the save of a player back from the first
// level (so the talents tutorial runs) with coins, weapon scrolls and an armour in the pockets: it buys
// the first talent through the tutorial's pointer, puts the armour on (its slot was empty) and upgrades
// the bow, all by taps; the save file the game wrote holds all three and what they cost.
TEST(MenuDriver, BuysATalentEquipsAnEmptySlotAndUpgradesTheWeapon) {
    TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::string game = std::string("'") + WW_GAME_EXECUTABLE + "'";
    // The first launch plays the first level; every later one opens the menu.
    ASSERT_EQ(RunShell(game + " --headless --seconds 3 --data-dir '" + data.string() + "' >/dev/null 2>&1"),
              0);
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
    const std::filesystem::path out = folder.Path() / "bought.txt";
    ASSERT_EQ(
        RunShell("python3 '" + (std::filesystem::path(WW_SOURCE_DIR) / "scripts/driver/menu.py").string() +
                 "' " + game + " '" + data.string() + "' --log '" + (folder.Path() / "game.log").string() +
                 "' >'" + out.string() + "' 2>&1"),
        0)
        << eng::File::ReadAllText(out);
    const std::string bought = eng::File::ReadAllText(out);
    EXPECT_NE(bought.find("talent rank 1 #1 for 150 coins"), std::string::npos) << bought;
    EXPECT_NE(bought.find("equipped Rare armour"), std::string::npos) << bought;
    EXPECT_NE(bought.find("upgraded weapon to level 1"), std::string::npos) << bought;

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
    EXPECT_EQ(after.Data().Resources->Coins, coins - 150 - 100);
    EXPECT_TRUE(after.Data().FtueProgressionSaveData->IsTalentsTutorialComplete);
}
