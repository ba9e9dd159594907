/*
 * Takes the save store through its life on disk: a first session, a second one, unreadable files,
 * a full reload and a failed write. The session number in the preferences steers Initialize: with
 * none stored it counts session 1 and clears old files, otherwise it loads what it finds. Tests
 * about loading therefore store a number or run an earlier store first. Many checks compare raw
 * bytes or encode a loaded graph again, which also catches changes that single fields would not
 * show.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "SaveReferenceGraphs.h"
#include "SaveTestSupport.h"
#include "engine/io/File.h"
#include "engine/serial/nrbf/NrbfCodec.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"

using SaveLoadSystem::SaveLoadSystemBinaryFIle;
using namespace save_test;

namespace {

// An empty vector gives a file of zero length, which the settings test below relies on.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The seed fixes the sequence, and std::mt19937 yields the same numbers on every platform, so a
// failing case can be repeated. The cast keeps the low 8 bits of each number.
std::vector<std::uint8_t> RandomBytes(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(700);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

}  // namespace

TEST(SaveLoadSystem, FirstRunDeletesOldFilesAndStartsFromNewRecords) {
    TempDataFolder folder;
    for (const char* name : {"GameSave.dat", "SettingsSave.dat", "BackupSave.dat"}) {
        // A readable save with 12345 coins, so the 100 checked below shows that the old file was
        // not loaded.
        WriteBytes(folder.File(name), save_reference::ReadReference("RichSave.dat"));
    }
    eng::LogCapture log;
    SaveLoadSystemBinaryFIle store(folder.Path);
    // Building the store loads nothing; there are no records until Initialize has run.
    EXPECT_EQ(store.Data(), nullptr);
    store.Initialize();

    EXPECT_EQ(store.GetSessionNumber(), 1);
    EXPECT_TRUE(log.Contains(eng::LogType::Info, "Session 1 saved"));
    // Initialize removes the old files without writing new ones. GameSave.dat appears only with
    // the SaveGame call further down.
    for (const char* name : {"GameSave.dat", "SettingsSave.dat", "BackupSave.dat"}) {
        EXPECT_FALSE(std::filesystem::exists(folder.File(name))) << name;
    }
    ASSERT_NE(store.Data(), nullptr);
    EXPECT_EQ(store.Data()->Resources->Coins, 100);
    EXPECT_TRUE(store.Data()->FtueProgressionSaveData->IsFirstLaunch);
    EXPECT_EQ(store.SettingsData()->QualitySettings, 2);

    // The counter reached the disk at once.
    eng::Preferences::Open(folder.Path / eng::Preferences::FILE_NAME);
    // The preferences were opened again from the file, so this value comes from the disk and not
    // from memory.
    EXPECT_EQ(eng::Preferences::GetInt("SessionNumber"), 1);

    store.SaveGame();
    EXPECT_TRUE(std::filesystem::exists(folder.File("GameSave.dat")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("GameSave.dat.tmp")));
}

TEST(SaveLoadSystem, SecondRunLoadsTheFirstRunsFilesWithSharedRecords) {
    TempDataFolder folder;
    std::vector<std::uint8_t> written;
    {
        SaveLoadSystemBinaryFIle first(folder.Path);
        first.Initialize();
        auto hero = first.Data()->PlayerHeroSaveData;
        // The same item now sits in the equipped slot and in the pocket list. It has to be written
        // as one object with two references.
        hero->ItemsInPockets.Add(hero->EquippedUniversal_Weapon);
        first.Data()->Resources->Coins = 321;
        first.SettingsData()->SoundEnabled = false;
        first.SaveGame();
        first.SaveSettings();
        written = eng::File::ReadAllBytes(folder.File("GameSave.dat"));
    }
    eng::LogCapture log;
    SaveLoadSystemBinaryFIle second(folder.Path);
    second.Initialize();
    EXPECT_EQ(second.GetSessionNumber(), 2);
    EXPECT_TRUE(log.Contains(eng::LogType::Info, "Session 2 saved"));
    EXPECT_EQ(second.Data()->Resources->Coins, 321);
    EXPECT_FALSE(second.SettingsData()->SoundEnabled);
    auto hero = second.Data()->PlayerHeroSaveData;
    ASSERT_EQ(hero->ItemsInPockets.Count(), 1);
    // Compares pointers: after loading, both places must hold the same object, not two equal ones.
    EXPECT_EQ(hero->ItemsInPockets[0], hero->EquippedUniversal_Weapon);
    // Encoding the loaded graph must give the first run's bytes, which covers the fields and list
    // capacities not checked one by one.
    EXPECT_EQ(eng::nrbf::NrbfCodec::Encode(second.Data()), written);
    EXPECT_EQ(second.Data(), second.Data());
}

TEST(SaveLoadSystem, UnreadableGameSaveIsMovedAsideAndReplacedByNewRecords) {
    TempDataFolder folder;
    // Set once for all the cases. Each store counts one session further, here from 5 to 8, so none
    // of them is a first launch.
    eng::Preferences::SetInt("SessionNumber", 4);
    struct Case {
        const char* What;
        std::vector<std::uint8_t> Bytes;
    };
    // The cases share a folder, so each backup has to replace the one before. The last case is a
    // well-formed file with the wrong kind of root record, so sound structure alone must not be
    // enough for a game save.
    const Case cases[] = {
        {"random bytes", RandomBytes(1)},
        {"other random bytes", RandomBytes(2)},  // replaces the earlier backup
        {"a truncated save",
         [] {
             auto bytes = save_reference::ReadReference("RichSave.dat");
             bytes.resize(bytes.size() / 2);
             return bytes;
         }()},
        {"a settings graph", save_reference::ReadReference("NewSettings.dat")},
    };
    for (const Case& c : cases) {
        WriteBytes(folder.File("GameSave.dat"), c.Bytes);
        eng::LogCapture log;
        SaveLoadSystemBinaryFIle store(folder.Path);
        store.Initialize();
        std::string path = (folder.Path / "GameSave.dat").string();
        EXPECT_EQ(log.Messages(eng::LogType::Error), std::vector<std::string>{"Cannot deserialize " + path})
            << c.What;
        // The unreadable file is moved, not copied, and no replacement is written until the game
        // saves.
        EXPECT_FALSE(std::filesystem::exists(folder.File("GameSave.dat"))) << c.What;
        EXPECT_EQ(eng::File::ReadAllBytes(folder.File("BackupSave.dat")), c.Bytes) << c.What;
        EXPECT_EQ(store.Data()->Resources->Coins, 100) << c.What;
    }
}

TEST(SaveLoadSystem, ZeroLengthSettingsGiveDefaultsWithoutBackup) {
    TempDataFolder folder;
    eng::Preferences::SetInt("SessionNumber", 1);
    WriteBytes(folder.File("SettingsSave.dat"), {});
    eng::LogCapture log;
    SaveLoadSystemBinaryFIle store(folder.Path);
    store.Initialize();
    // One error in all, although GameSave.dat does not exist either.
    EXPECT_EQ(log.Messages(eng::LogType::Error).size(), 1u);
    auto settings = store.SettingsData();
    EXPECT_TRUE(settings->SoundEnabled && settings->VibrationEnabled && settings->AutoQualitySettings);
    EXPECT_EQ(settings->QualitySettings, 2);
    // Unlike an unreadable game save, the settings file stays where it is, and BackupSave.dat is
    // not created for it.
    EXPECT_TRUE(std::filesystem::exists(folder.File("SettingsSave.dat")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("BackupSave.dat")));
}

TEST(SaveLoadSystem, SaveAndReloadKeepsEveryValueNullAndOrder) {
    TempDataFolder folder;
    eng::Preferences::SetInt("SessionNumber", 7);
    WriteBytes(folder.File("GameSave.dat"), save_reference::ReadReference("RichSave.dat"));
    SaveLoadSystemBinaryFIle store(folder.Path);
    store.Initialize();
    auto data = store.Data();
    ASSERT_EQ(data->OrvelleSaveData->GameAreaSaveData.Count(), 3);
    EXPECT_EQ(data->OrvelleSaveData->GameAreaSaveData[2]->AreaIndex, 2);
    EXPECT_EQ(data->PlayerHeroSaveData->EquippedUniversal_Amulet, nullptr);
    // The dictionary keeps its order: RichSave sets WeaponScroll first, so it must be the first
    // pair after loading.
    EXPECT_EQ(data->PlayerHeroSaveData->ScrollsInPocket.Pairs()[0].Key, ScrollType::WeaponScroll);
    // Null slots, an emptied dictionary and values without a name all survive a save and a reload.
    data->PlayerHeroSaveData->EquippedUniversal_Armour = nullptr;
    data->PlayerHeroSaveData->EquippedUniversal_Boots = nullptr;
    // Leaves an empty dictionary, not a null one; it has to come back with a count of 0.
    data->PlayerHeroSaveData->ScrollsInPocket.Clear();
    data->OrvelleSaveData->GameAreaSaveData[0]->AreaSaveData->AvailableAbilities[0]->AbilityType =
        static_cast<AbilityCardType>(100);
    data->PlayerHeroSaveData->HeroType = static_cast<HeroType>(42);
    store.SaveGame();
    auto bytes = eng::File::ReadAllBytes(folder.File("GameSave.dat"));
    // Decodes the file directly, so the result does not depend on Initialize or its session count.
    auto reloaded = eng::nrbf::NrbfCodec::Decode<SaveLoadSystem::SaveData>(bytes);
    EXPECT_EQ(eng::nrbf::NrbfCodec::Encode(reloaded), bytes);
    EXPECT_EQ(reloaded->PlayerHeroSaveData->EquippedUniversal_Armour, nullptr);
    EXPECT_EQ(reloaded->PlayerHeroSaveData->ScrollsInPocket.Count(), 0);
    EXPECT_EQ(reloaded->PlayerHeroSaveData->HeroType, static_cast<HeroType>(42));
    // The 100 stored above comes back comparing equal to Barricade, while the hero type is checked
    // by its bare number 42.
    EXPECT_EQ(
        reloaded->OrvelleSaveData->GameAreaSaveData[0]->AreaSaveData->AvailableAbilities[0]->AbilityType,
        AbilityCardType::Barricade);
}

TEST(SaveLoadSystem, WriteErrorsReachTheCallerAndLeaveThePreviousSave) {
    TempDataFolder folder;
    SaveLoadSystemBinaryFIle store(folder.Path);
    store.Initialize();
    store.SaveGame();
    auto before = eng::File::ReadAllBytes(folder.File("GameSave.dat"));
    // The temporary file cannot be created where a folder of that name stands.
    std::filesystem::create_directories(folder.File("GameSave.dat.tmp"));
    store.Data()->Resources->Coins = 5;
    // The failure leaves SaveGame as an exception, so the caller has to handle it; the store does
    // not swallow it.
    EXPECT_THROW(store.SaveGame(), eng::IOException);
    // The new bytes go to the temporary file first, so a failure at that step never touches the
    // save already there.
    EXPECT_EQ(eng::File::ReadAllBytes(folder.File("GameSave.dat")), before);
    // The records in memory keep the change, so a later SaveGame can still write it.
    EXPECT_EQ(store.Data()->Resources->Coins, 5);
}
