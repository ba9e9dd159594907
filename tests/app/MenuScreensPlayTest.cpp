#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/io/File.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "frame/save/SaveData.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/save/TalentsXP_SaveDatar.h"
#include "support/SaveInFolder.h"
#include "support/TempFolder.h"

using testsupport::SaveInFolder;
using testsupport::TalentsBought;

namespace {

// Runs the game executable on `data` (a 540 x 960 screen) with `arguments`, headless unless `windowed`; its
// exit code.
int RunGame(const std::filesystem::path& data, const std::string& arguments, bool windowed = false) {
    const std::string command = std::string("'") + WW_GAME_EXECUTABLE + "'" +
                                (windowed ? "" : " --headless") + " --screen 540x960 --data-dir '" +
                                data.string() + "' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// A played-in save with coins and an armour in the pockets; taps on the menu buy the first talent and put the
// armour on; the file written by the game holds both.
TEST(MenuScreensPlay, ScriptedTapsBuyATalentAndEquipAnItem) {
    TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    // The first launch plays the first level; every later one opens the menu.
    ASSERT_EQ(RunGame(data, "--seconds 3"), 0);
    int coins = 0;
    {
        SaveInFolder save(data);
        ASSERT_FALSE(save.Data().FtueProgressionSaveData->IsFirstLaunch);
        save.Data().Resources->Coins = 1000;
        coins = save.Data().Resources->Coins;
        auto armour = std::make_shared<UniversalItemInPocket>();
        armour->ItemType = ItemType::Armour;
        armour->RarityType = RarityType::Rare;
        save.Data().PlayerHeroSaveData->ItemsInPockets.Add(armour);
        save.Data().PlayerHeroSaveData->EquippedUniversal_Armour = nullptr;
        save.Store.SaveGame();
    }
    // Positions in pixels from the bottom-left corner of the 540 x 960 screen.
    const std::filesystem::path script = folder.Path() / "buy-and-equip.input";
    eng::File::WriteAllText(script,
                            "# the talents tab, the first talent of rank 1, its coins price\n"
                            "2.5 tap 378 58\n"
                            "3.5 tap 153 200\n"
                            "4.5 tap 270 355\n"
                            "# the heroes tab, the first item in the pockets, equip\n"
                            "6.0 tap 162 58\n"
                            "7.0 tap 82 385\n"
                            "8.0 tap 380 180\n");
    // With WW_MENU_SHOWCASE set to a folder the run is windowed (SDL's offscreen driver works) and leaves
    // screenshots of the steps there.
    std::string shots;
    const char* showcase = std::getenv("WW_MENU_SHOWCASE");
    if (showcase != nullptr)
        for (const char* step : {"4.2:play_talent_popup", "5.8:play_talents_after", "7.6:play_item_popup",
                                 "9.2:play_hero_after"}) {
            const std::string text = step;
            const std::size_t colon = text.find(':');
            shots += " --screenshot " + text.substr(0, colon) + ":'" + showcase + "/" +
                     text.substr(colon + 1) + ".png'";
        }
    ASSERT_EQ(RunGame(data, "--seconds 9.5 --input '" + script.string() + "'" + shots, showcase != nullptr),
              0);

    SaveInFolder after(data);
    EXPECT_EQ(TalentsBought(after.Data(), 0), 1);
    EXPECT_EQ(after.Data().Resources->Coins, coins - 150);
    const auto& hero = *after.Data().PlayerHeroSaveData;
    ASSERT_TRUE(hero.EquippedUniversal_Armour);
    EXPECT_EQ(hero.EquippedUniversal_Armour->ItemType, ItemType::Armour);
    EXPECT_EQ(hero.EquippedUniversal_Armour->RarityType, RarityType::Rare);
    EXPECT_EQ(hero.ItemsInPockets.Count(), 0);
}
