/*
 * Holds the reader and writer to the stored reference files byte for byte. One test encodes graphs
 * built in code, the next decodes each save and encodes it again, and the last does so after
 * changing the library name inside the file. The first two share one table of saves, so a new
 * entry there is covered by both.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SaveReferenceGraphs.h"
#include "engine/serial/nrbf/NrbfCodec.h"

using eng::nrbf::NrbfCodec;
using SaveLoadSystem::SaveData;
using SaveLoadSystem::SettingsData;
using namespace save_reference;

namespace {

struct SaveCase {
    const char* File;
    // A function and not a finished graph, so each use starts from newly built records.
    std::function<std::shared_ptr<SaveData>()> Build;
};

const SaveCase SAVE_CASES[] = {
    {"NewSave.dat", [] { return std::make_shared<SaveData>(); }},
    {"RichSave.dat", RichSave},
    {"EmptiedCollections.dat", EmptiedCollections},
    {"NullRuns.dat", NullRuns},
    {"UnnamedEnums.dat", UnnamedEnums},
    {"CollectionsGrowth.dat", CollectionsGrowth},
};

}  // namespace

TEST(SaveReferenceFiles, OurWriterReproducesEachFileByteForByte) {
    for (const SaveCase& c : SAVE_CASES) {
        EXPECT_EQ(NrbfCodec::Encode(c.Build()), ReadReference(c.File)) << c.File;
    }
    EXPECT_EQ(NrbfCodec::Encode(std::make_shared<SettingsData>()), ReadReference("NewSettings.dat"));
    EXPECT_EQ(NrbfCodec::Encode(CustomSettings()), ReadReference("CustomSettings.dat"));
}

// No builder takes part here, so a value the reader drops or changes shows up as a difference in
// the bytes.
TEST(SaveReferenceFiles, ReadThenWrittenBackIsByteIdentical) {
    for (const SaveCase& c : SAVE_CASES) {
        std::vector<std::uint8_t> bytes = ReadReference(c.File);
        EXPECT_EQ(NrbfCodec::Encode(NrbfCodec::Decode<SaveData>(bytes)), bytes) << c.File;
    }
}

TEST(SaveReferenceFiles, OtherLibraryIdentityStringsAreAccepted) {
    std::vector<std::uint8_t> bytes = ReadReference("RichSave.dat");
    const std::string from = "WallWatch, Version=0.0.0.0";
    const std::string to = "OtherGame, Version=1.2.3.4";
    std::string text(bytes.begin(), bytes.end());
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        // Both strings have 26 characters. The format stores a length before each string, so a
        // replacement of another length would break the records around it.
        text.replace(at, from.size(), to);
    }
    ASSERT_EQ(text.find(from), std::string::npos);
    std::vector<std::uint8_t> renamed(text.begin(), text.end());
    auto save = NrbfCodec::Decode<SaveData>(renamed);
    // Written back with the game's own identity string, the graph is the reference file again.
    EXPECT_EQ(NrbfCodec::Encode(save), bytes);
}
