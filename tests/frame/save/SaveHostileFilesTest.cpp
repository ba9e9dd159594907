#include <gtest/gtest.h>

#include <fstream>

#include "SaveReferenceGraphs.h"
#include "SaveTestSupport.h"
#include "engine/io/File.h"
#include "engine/serial/nrbf/NrbfCodec.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "fuzz/SaveCodecFuzzCheck.h"

using SaveLoadSystem::SaveLoadSystemBinaryFIle;
using namespace save_test;

namespace {

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A small save whose hero list declares a backing array of 2^31-1 slots (a null run of a few bytes).
std::vector<std::uint8_t> HugeCapacitySave() {
    auto data =
        eng::nrbf::NrbfCodec::Decode<SaveLoadSystem::SaveData>(save_reference::ReadReference("RichSave.dat"));
    auto& pockets = data->PlayerHeroSaveData->ItemsInPockets;
    std::vector<std::shared_ptr<UniversalItemInPocket>> items(pockets.begin(), pockets.end());
    pockets =
        eng::nrbf::List<std::shared_ptr<UniversalItemInPocket>>::Restore(std::move(items), 0x7FFFFFFF, 3);
    return eng::nrbf::NrbfCodec::Encode(data);
}

// A sound save followed by padding past the size limit (the reader ignores bytes after the end).
std::vector<std::uint8_t> OversizedSave() {
    auto bytes = save_reference::ReadReference("RichSave.dat");
    bytes.resize(SaveLoadSystemBinaryFIle::MaxSaveFileBytes + 1, 0);
    return bytes;
}

}  // namespace

TEST(SaveHostileFiles, AreUnreadableSoTheSaveIsBackedUpAndReplacedByNewRecords) {
    struct Case {
        const char* What;
        std::vector<std::uint8_t> Bytes;
        const char* Reason;
    };
    const Case cases[] = {
        {"list capacity far past its size", HugeCapacitySave(), ""},
        {"file above the size limit", OversizedSave(), ": larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The fuzzer's own check holds on it (no crash, bounded memory).
        save_fuzz::Check(c.Bytes);
        TempDataFolder folder;
        eng::Preferences::SetInt("SessionNumber", 4);
        WriteBytes(folder.File("GameSave.dat"), c.Bytes);
        eng::LogCapture log;
        SaveLoadSystemBinaryFIle store(folder.Path);
        store.Initialize();
        const std::string path = folder.File("GameSave.dat").string();
        EXPECT_EQ(log.Messages(eng::LogType::Error),
                  std::vector<std::string>{"Cannot deserialize " + path + c.Reason});
        EXPECT_EQ(eng::File::ReadAllBytes(folder.File("BackupSave.dat")), c.Bytes);
        EXPECT_EQ(store.Data()->Resources->Coins, 100);
        store.SaveGame();  // the fresh records write back small
        EXPECT_LT(std::filesystem::file_size(folder.File("GameSave.dat")), 64u * 1024);
    }
}

TEST(SaveHostileFiles, ListCapacityIsCheckedAgainstItsSizeAndTheArrayLimit) {
    struct Case {
        int Size;
        int Capacity;
        bool Readable;
    };
    for (auto [size, capacity, readable] :
         {Case{0, 0, true}, Case{3, 4, true}, Case{100, 128, true}, Case{0, 4096, true}, Case{10, 4106, true},
          Case{10, 4107, false}, Case{2000, 4000, true}, Case{5000, 10000, true}, Case{5000, 10001, false},
          Case{1, 0x7FFFFFC7, false}, Case{3, 0x7FFFFFFF, false}}) {
        auto data = std::make_shared<SaveLoadSystem::SaveData>();
        data->PlayerHeroSaveData = std::make_shared<PlayerHeroSaveData>();
        std::vector<std::shared_ptr<UniversalItemInPocket>> items(static_cast<std::size_t>(size));
        data->PlayerHeroSaveData->ItemsInPockets =
            eng::nrbf::List<std::shared_ptr<UniversalItemInPocket>>::Restore(std::move(items), capacity, 1);
        auto bytes = eng::nrbf::NrbfCodec::Encode(data);
        bool read = true;
        try {
            auto back = eng::nrbf::NrbfCodec::Decode<SaveLoadSystem::SaveData>(bytes);
            EXPECT_EQ(back->PlayerHeroSaveData->ItemsInPockets.Capacity(), capacity);
        } catch (const std::exception&) {
            read = false;
        }
        EXPECT_EQ(read, readable) << size << " items, capacity " << capacity;
    }
}

TEST(SaveHostileFiles, AnUnreadablePreferencesFileNeverCostsTheSaves) {
    TempDataFolder folder;
    {
        eng::Preferences::SetInt("SessionNumber", 3);
        SaveLoadSystemBinaryFIle earlier(folder.Path);
        earlier.Initialize();
        earlier.Data()->Resources->Coins = 777;
        earlier.SaveGame();
        earlier.SaveSettings();
    }
    // Cut short, as a crash or a full disk might leave it.
    const auto prefs = folder.Path / eng::Preferences::FILE_NAME;
    std::string text = eng::File::ReadAllText(prefs);
    std::ofstream(prefs, std::ios::binary | std::ios::trunc) << text.substr(0, 20);
    eng::LogCapture log;
    eng::Preferences::Open(prefs);
    EXPECT_TRUE(eng::Preferences::OpenedUnreadable());
    EXPECT_EQ(eng::File::ReadAllText(folder.Path / "preferences.json.unreadable"), text.substr(0, 20));

    SaveLoadSystemBinaryFIle store(folder.Path);
    store.Initialize();
    EXPECT_EQ(store.Data()->Resources->Coins, 777);
    EXPECT_TRUE(std::filesystem::exists(folder.File("SettingsSave.dat")));
    EXPECT_EQ(CountLines(log, eng::LogType::Error, "Preferences file " + prefs.string() + " is unreadable"),
              1);
    EXPECT_TRUE(log.Contains(
        eng::LogType::Warning,
        "The preferences were unreadable, so the session count is unknown; the save files are kept"));
}

TEST(SaveHostileFiles, AFirstLaunchKeepsACopyOfTheSavesItFindsBeforeCleaningUp) {
    TempDataFolder folder;
    const auto rich = save_reference::ReadReference("RichSave.dat");
    const auto settings = save_reference::ReadReference("NewSettings.dat");
    WriteBytes(folder.File("GameSave.dat"), rich);
    WriteBytes(folder.File("SettingsSave.dat"), settings);
    SaveLoadSystemBinaryFIle store(folder.Path);
    store.Initialize();
    EXPECT_EQ(store.GetSessionNumber(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.File("GameSave.dat")));
    EXPECT_EQ(eng::File::ReadAllBytes(folder.File("GameSave.dat.first-launch.bak")), rich);
    EXPECT_EQ(eng::File::ReadAllBytes(folder.File("SettingsSave.dat.first-launch.bak")), settings);
    EXPECT_FALSE(std::filesystem::exists(folder.File("BackupSave.dat.first-launch.bak")));  // none was there
}
