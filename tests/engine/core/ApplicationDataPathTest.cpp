#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

// Test applications get a data folder of their own, so parallel runs never share one.
TEST(ApplicationDataPath, HeadlessDefaultIsAFreshFolderRemovedWithTheApplication) {
    fs::path first;
    {
        eng::Application app;
        first = eng::Application::PersistentDataPath();
        ASSERT_TRUE(fs::is_directory(first));
        EXPECT_TRUE(fs::is_empty(first));
        std::ofstream(first / "left.txt") << "data";
    }
    EXPECT_FALSE(fs::exists(first));
    // The next application of the same process starts clean, in a folder of its own.
    eng::Application second;
    EXPECT_NE(eng::Application::PersistentDataPath(), first);
    EXPECT_TRUE(fs::is_empty(eng::Application::PersistentDataPath()));
}

TEST(ApplicationDataPath, AGivenFolderIsUsedAndKept) {
    TempFolder folder;
    const fs::path data = folder.Path() / "data";
    {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = data.string();
        eng::Application app(options);
        EXPECT_EQ(eng::Application::PersistentDataPath(), data);
        std::ofstream(data / "kept.txt") << "data";
    }
    EXPECT_TRUE(fs::exists(data / "kept.txt"));
}
