/*
 * Checks preferences, file operations and text resources against real files in a temporary folder.
 * The fixture points the data and content folders of an Application into that folder, so what one
 * Application writes at quit can be read by the next one in the same test. Files that an
 * Application should find at start are written before it is built. The last test needs no
 * Application: it lowers a limit of the whole process for one write and puts it back.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/io/File.h"
#include "engine/io/Preferences.h"
#include "engine/io/TextResources.h"
#include "support/TempFolder.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class Io : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir / "content" / "text"); }
    LaunchOptions Options() {
        LaunchOptions o = Application::HeadlessOptions();
        o.DataDir = (dir / "data").string();
        o.ContentDir = (dir / "content").string();
        return o;
    }
    // Must stay above dir: members are initialised in the order they are declared, and dir takes
    // its value from this folder's path.
    TempFolder folder;
    fs::path dir = folder.Path();
};

}  // namespace

TEST_F(Io, PreferencesRoundTripThroughTheFileAndAreSavedAtQuit) {
    {
        // The inner scope ends this Application, and that is the quit which writes the file. The
        // second Application has to be built after it, or there would be nothing to read back.
        Application app(Options());
        Preferences::SetInt("SessionNumber", 3);
        Preferences::SetFloat("Playtime", 1.5f);
        Preferences::SetString("name", "wall");
        EXPECT_FALSE(File::Exists(dir / "data" / Preferences::FILE_NAME));  // only Save or quit writes
    }
    Application app(Options());
    EXPECT_EQ(Preferences::GetInt("SessionNumber"), 3);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Playtime"), 1.5f);
    EXPECT_EQ(Preferences::GetString("name"), "wall");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);  // wrong type: the default
    EXPECT_FLOAT_EQ(Preferences::GetFloat("SessionNumber", 2.0f), 2.0f);
    EXPECT_FALSE(Preferences::HasKey("missing"));
    Preferences::DeleteKey("name");
    EXPECT_FALSE(Preferences::HasKey("name"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("SessionNumber"));
}

TEST_F(Io, CorruptPreferencesAreLoggedAndStartEmpty) {
    fs::create_directories(dir / "data");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // Application opens the file.
    std::ofstream(dir / "data" / Preferences::FILE_NAME) << "{ not json";
    LogCapture log;
    Application app(Options());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_FALSE(Preferences::HasKey("anything"));
    Preferences::SetInt("k", 1);
    EXPECT_TRUE(Preferences::Save());
    // Opening the file again makes the value come from what Save wrote.
    Preferences::Open(dir / "data" / Preferences::FILE_NAME);
    EXPECT_EQ(Preferences::GetInt("k"), 1);
}

TEST_F(Io, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    // The folder "nested" does not exist yet, so the first write also has to create it.
    fs::path target = dir / "nested" / "save.dat";
    File::WriteAtomic(target, "first");
    File::WriteAtomic(target, "second");
    EXPECT_EQ(File::ReadAllText(target), "second");
    EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
    File::Copy(target, dir / "copy.dat");
    File::Move(dir / "copy.dat", dir / "moved.dat");
    EXPECT_EQ(File::ReadAllBytes(dir / "moved.dat"),
              (std::vector<std::uint8_t>{'s', 'e', 'c', 'o', 'n', 'd'}));
    File::Delete(dir / "moved.dat");
    File::Delete(dir / "moved.dat");  // already gone: no error
    EXPECT_FALSE(File::Exists(dir / "moved.dat"));
    EXPECT_THROW(File::ReadAllText(dir / "missing"), IOException);
}

TEST_F(Io, TextResourcesComeFromTheContentFolderOnly) {
    std::ofstream(dir / "content" / "text" / "Notifications.json") << "[1]";
    std::ofstream(dir / "secret.txt") << "outside";
    Application app(Options());
    EXPECT_EQ(TextResources::Load("Notifications"), "[1]");
    EXPECT_EQ(TextResources::Load("Missing"), std::nullopt);
    EXPECT_EQ(TextResources::Load("../../secret"), std::nullopt);
    EXPECT_EQ(TextResources::Load((dir / "secret.txt").string()), std::nullopt);
}

TEST(FileWriteAtomic, AFailedWriteLeavesNoTemporaryFileAndThePreviousContent) {
    // The file-size limit makes write() fail part-way, as a full disk would.
    TempFolder folder;
    const auto path = folder.Path() / "save.dat";
    eng::File::WriteAtomic(path, "previous");
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // returns an error instead, which the code under test can turn into its exception.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be
    // restored afterwards. The 65536 bytes written below are 16 times this limit.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(eng::File::WriteAtomic(path, std::string(64 * 1024, 'x')), eng::IOException);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(eng::File::ReadAllText(path), "previous");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.dat.tmp"));
}
