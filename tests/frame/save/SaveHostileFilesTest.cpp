/*
 * Puts damaged, oversized and deliberately awkward save files in front of the save store, then
 * checks what it logs, keeps and replaces. In most tests a temporary folder opens its own
 * preferences, a session number is stored, bytes are laid down as GameSave.dat, and only then is a
 * store initialized. That order matters because the session number decides whether Initialize
 * reads the files or clears them away. Preferences, the folder sync hook and the writer's id
 * stride are shared by the whole process, so a test that changes a hook or the stride puts it
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "SaveReferenceGraphs.h"
#include "SaveTestSupport.h"
#include "engine/io/File.h"
#include "engine/serial/nrbf/NrbfCodec.h"
#include "engine/serial/nrbf/NrbfDocument.h"
#include "engine/serial/nrbf/NrbfWriter.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "fuzz/SaveCodecFuzzCheck.h"

using SaveLoadSystem::SaveLoadSystemBinaryFIle;
using namespace save_test;

namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends and a store
// can read it straight after.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A small save whose hero list declares a backing array of 2^31-1 slots (a null run of a few bytes).
std::vector<std::uint8_t> HugeCapacitySave() {
    auto data =
        eng::nrbf::NrbfCodec::Decode<SaveLoadSystem::SaveData>(save_reference::ReadReference("RichSave.dat"));
    auto& pockets = data->PlayerHeroSaveData->ItemsInPockets;
    // Copies the pointers and not the items, so the bow and armour stay the same objects as in the
    // equipped slots.
    std::vector<std::shared_ptr<UniversalItemInPocket>> items(pockets.begin(), pockets.end());
    pockets =
        eng::nrbf::List<std::shared_ptr<UniversalItemInPocket>>::Restore(std::move(items), 0x7FFFFFFF, 3);
    return eng::nrbf::NrbfCodec::Encode(data);
}

// A sound save followed by padding past the size limit (the reader ignores bytes after the end).
std::vector<std::uint8_t> OversizedSave() {
    auto bytes = save_reference::ReadReference("RichSave.dat");
    // One byte over the limit, the shortest file that has to be refused. What comes before the
    // padding is still a readable save, so only the length can be the cause.
    bytes.resize(SaveLoadSystemBinaryFIle::MaxSaveFileBytes + 1, 0);
    return bytes;
}

}  // namespace

TEST(SaveHostileFiles, AreUnreadableSoTheSaveIsBackedUpAndReplacedByNewRecords) {
    struct Case {
        const char* What;
        std::vector<std::uint8_t> Bytes;
        // Text expected right after the path in the error message; empty when the message ends
        // with the path.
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
        // A folder for each case, so a backup left by the case before cannot satisfy the checks
        // below.
        TempDataFolder folder;
        // Has to follow the folder, whose constructor opens the preferences this value goes into.
        // Without a stored number Initialize would take this for session 1 and delete GameSave.dat
        // instead of reading it.
        eng::Preferences::SetInt("SessionNumber", 4);
        WriteBytes(folder.File("GameSave.dat"), c.Bytes);
        eng::LogCapture log;
        SaveLoadSystemBinaryFIle store(folder.Path);
        store.Initialize();
        const std::string path = folder.File("GameSave.dat").string();
        // Compares the whole list, so a second error would fail the test as much as a missing one.
        EXPECT_EQ(log.Messages(eng::LogType::Error),
                  std::vector<std::string>{"Cannot deserialize " + path + c.Reason});
        EXPECT_EQ(eng::File::ReadAllBytes(folder.File("BackupSave.dat")), c.Bytes);
        // New records start with 100 coins while RichSave.dat holds 12345, so this tells a fresh
        // start from a save that was read after all.
        EXPECT_EQ(store.Data()->Resources->Coins, 100);
        store.SaveGame();  // the fresh records write back small
        EXPECT_LT(std::filesystem::file_size(folder.File("GameSave.dat")), 64u * 1024);
    }
}

// The cases fit a bound of size + 4096 or twice the size, whichever is larger. For 10 items that
// is 4106, so 4107 is refused; for 5000 items doubling gives 10000, more than 9096, so 10001 is
// refused. When changing the bound, move both pairs of edge cases with it.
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
        // The slots are null pointers, so the files differ in size and capacity without needing
        // any item records.
        std::vector<std::shared_ptr<UniversalItemInPocket>> items(static_cast<std::size_t>(size));
        data->PlayerHeroSaveData->ItemsInPockets =
            eng::nrbf::List<std::shared_ptr<UniversalItemInPocket>>::Restore(std::move(items), capacity, 1);
        // Encoding stands outside the try block, so an exception from the writer fails the test
        // and is not mistaken for a refusal by the reader.
        auto bytes = eng::nrbf::NrbfCodec::Encode(data);
        bool read = true;
        try {
            auto back = eng::nrbf::NrbfCodec::Decode<SaveLoadSystem::SaveData>(bytes);
            // The declared capacity has to come back too, since it is part of what gets written
            // again.
            EXPECT_EQ(back->PlayerHeroSaveData->ItemsInPockets.Capacity(), capacity);
        } catch (const std::exception&) {
            read = false;
        }
        EXPECT_EQ(read, readable) << size << " items, capacity " << capacity;
    }
}

// Losing the preferences also loses the session number, and a missing number normally means a
// first launch, which clears the saves. The test holds the store to the other outcome: when the
// preferences were unreadable, the files stay and are loaded.
TEST(SaveHostileFiles, AnUnreadablePreferencesFileNeverCostsTheSaves) {
    TempDataFolder folder;
    {
        // With a number already stored this is a later session, so the files written in this block
        // come from an ordinary run.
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
    // Starts before the preferences are opened again, so messages from both Open and Initialize
    // are counted.
    eng::LogCapture log;
    eng::Preferences::Open(prefs);
    EXPECT_TRUE(eng::Preferences::OpenedUnreadable());
    // The broken text is set aside unchanged under another name, so it can still be looked at
    // after new preferences are written.
    EXPECT_EQ(eng::File::ReadAllText(folder.Path / "preferences.json.unreadable"), text.substr(0, 20));

    SaveLoadSystemBinaryFIle store(folder.Path);
    store.Initialize();
    // 777 can only come from the earlier save; new records would show 100.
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
    // No session number has been stored in this folder, so Initialize counts session 1 and takes
    // the cleaning path.
    SaveLoadSystemBinaryFIle store(folder.Path);
    store.Initialize();
    EXPECT_EQ(store.GetSessionNumber(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.File("GameSave.dat")));
    // The copy must hold the bytes exactly as found, which means it is made before the original is
    // removed.
    EXPECT_EQ(eng::File::ReadAllBytes(folder.File("GameSave.dat.first-launch.bak")), rich);
    EXPECT_EQ(eng::File::ReadAllBytes(folder.File("SettingsSave.dat.first-launch.bak")), settings);
    EXPECT_FALSE(std::filesystem::exists(folder.File("BackupSave.dat.first-launch.bak")));  // none was there
}

namespace {

// Takes the place of the real folder sync. It sets errno as a failing system call does, because
// the logged message ends with the text for that error.
int FailingFolderSync(int) {
    errno = EIO;
    return -1;
}

}  // namespace

TEST(SaveHostileFiles, AFailedFolderFlushIsLoggedAndTheSaveStillLands) {
    TempDataFolder folder;
    eng::Preferences::SetInt("SessionNumber", 2);
    SaveLoadSystemBinaryFIle store(folder.Path);
    store.Initialize();
    store.Data()->Resources->Coins = 4321;
    // The hook is global. It is kept here and put back right after the save, ahead of the checks,
    // so later saves in the process flush normally. EXPECT_NO_THROW catches an exception, so the
    // restoring line is reached either way.
    const auto sync = eng::File::FolderSync;
    eng::File::FolderSync = &FailingFolderSync;
    eng::LogCapture log;
    EXPECT_NO_THROW(store.SaveGame());
    eng::File::FolderSync = sync;
    EXPECT_EQ(log.Messages(eng::LogType::Error),
              std::vector<std::string>{"Cannot flush the folder " + folder.Path.string() + ": " +
                                       std::strerror(EIO)});
    // No temporary file is left, so the new save had already taken its final name although the
    // flush failed.
    EXPECT_FALSE(std::filesystem::exists(folder.File("GameSave.dat.tmp")));
    // A second store has to get the coins from the disk, not from the records the first one holds
    // in memory.
    SaveLoadSystemBinaryFIle reread(folder.Path);
    reread.Initialize();
    EXPECT_EQ(reread.Data()->Resources->Coins, 4321);
}

namespace {

// A sound save of many items whose object ids step by the bucket count their table ends with, so that
// a table hashing ids as they are keeps every one of them in one bucket (each look-up then walks them
// all). Kept with the fuzzer's regression inputs, which the fuzz regression test replays too.
const std::filesystem::path COLLIDING_IDS_SAVE =
    std::filesystem::path(WW_SOURCE_DIR) / "tests/fuzz/regressions/colliding-ids-save.dat";
constexpr int COLLIDING_SAVE_ITEMS = 4000;
// Differs from both the 100 of new records and the 12345 of RichSave.dat, so the reading test
// knows where its coins came from.
constexpr int COLLIDING_SAVE_COINS = 9876;

// Works on the parsed records without building a SaveData, so it sees the ids exactly as the file
// has them.
std::vector<std::int32_t> ObjectIds(const std::vector<std::uint8_t>& bytes) {
    const eng::nrbf::NrbfDocument document = eng::nrbf::NrbfDocument::Parse(bytes);
    std::vector<std::int32_t> ids;
    for (const auto& object : document.Objects()) ids.push_back(object.Id);
    return ids;
}

// Adds the ids one by one without reserving, so the table grows to its natural bucket count before
// the buckets are measured. With 13 buckets and a hash that returns the id itself, ids 1, 14 and
// 27 all leave remainder 1 and give a result of 3.
template <typename Hash>
std::size_t FullestBucket(const std::vector<std::int32_t>& ids) {
    std::unordered_map<std::int32_t, int, Hash> table;
    for (std::int32_t id : ids) table.emplace(id, 0);
    std::size_t fullest = 0;
    for (std::size_t b = 0; b < table.bucket_count(); ++b) fullest = std::max(fullest, table.bucket_size(b));
    return fullest;
}

}  // namespace

// Writes the kept file again: WW_WRITE_COLLIDING_SAVE=1 build/release/tests/test_frame
// --gtest_filter='*WritesTheCollidingIdsSave'.
TEST(SaveHostileFiles, WritesTheCollidingIdsSave) {
    // The test overwrites a file in the source tree, so an ordinary run skips it.
    if (std::getenv("WW_WRITE_COLLIDING_SAVE") == nullptr) GTEST_SKIP() << "only when asked to";
    auto data =
        eng::nrbf::NrbfCodec::Decode<SaveLoadSystem::SaveData>(save_reference::ReadReference("RichSave.dat"));
    data->Resources->Coins = COLLIDING_SAVE_COINS;
    std::vector<std::shared_ptr<UniversalItemInPocket>> items;
    for (int i = 0; i < COLLIDING_SAVE_ITEMS; ++i) {
        // Each slot needs an object of its own: one item added 4000 times would be written once
        // and then referred to, giving far fewer ids.
        auto item = std::make_shared<UniversalItemInPocket>();
        item->Level = i % 7;
        items.push_back(item);
    }
    data->PlayerHeroSaveData->ItemsInPockets =
        eng::nrbf::List<std::shared_ptr<UniversalItemInPocket>>::Restore(std::move(items),
                                                                         COLLIDING_SAVE_ITEMS, 1);
    // The ids' count does not depend on their step: the first encoding tells the final bucket count.
    const std::vector<std::int32_t> plain = ObjectIds(eng::nrbf::NrbfCodec::Encode(data));
    // Filled the same way as in FullestBucket and with the default hash, so both end with the same
    // bucket count.
    std::unordered_map<std::int32_t, int> table;
    for (std::int32_t id : plain) table.emplace(id, 0);
    // Ids that step by exactly the bucket count all leave the same remainder. The stride has to be
    // set before the second encoding and returned to 1 after it, or later encodings in this
    // process would carry spread ids too.
    eng::nrbf::NrbfWriter::IdStride = static_cast<std::int32_t>(table.bucket_count());
    const auto bytes = eng::nrbf::NrbfCodec::Encode(data);
    eng::nrbf::NrbfWriter::IdStride = 1;
    WriteBytes(COLLIDING_IDS_SAVE, bytes);
}

TEST(SaveHostileFiles, ASaveWhoseIdsCrowdOneBucketReadsWhole) {
    const auto bytes = eng::File::ReadAllBytes(COLLIDING_IDS_SAVE);
    // The kept file is what it says: hashed as they are, most of its ids share one bucket (the negative
    // ids of inline records another); the reader's table spreads them.
    const std::vector<std::int32_t> ids = ObjectIds(bytes);
    // Guards the two bucket checks: with only a few ids, a low bucket count would prove nothing
    // about the hash.
    ASSERT_GT(ids.size(), 8000u);
    EXPECT_GT(FullestBucket<std::hash<std::int32_t>>(ids), ids.size() / 2);
    EXPECT_LT(FullestBucket<eng::nrbf::NrbfIdHash>(ids), 16u);

    TempDataFolder folder;
    eng::Preferences::SetInt("SessionNumber", 4);
    WriteBytes(folder.File("GameSave.dat"), bytes);
    eng::LogCapture log;
    SaveLoadSystemBinaryFIle store(folder.Path);
    store.Initialize();
    EXPECT_TRUE(log.Messages(eng::LogType::Error).empty());
    EXPECT_EQ(store.Data()->Resources->Coins, COLLIDING_SAVE_COINS);
    EXPECT_EQ(store.Data()->PlayerHeroSaveData->ItemsInPockets.Count(), COLLIDING_SAVE_ITEMS);
    // No backup means the file was accepted, not set aside; with the full item count above, the
    // crowded ids cost no data.
    EXPECT_FALSE(std::filesystem::exists(folder.File("BackupSave.dat")));
}
