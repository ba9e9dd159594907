/*
 * Loads the game's shipped content and then damaged copies of it, checking what the loader
 * reports. The first test calls the loader directly on the source tree's content folder. The
 * second builds variants of areas.json by editing the shipped text, puts each into a temporary
 * copy of the folder, and boots a headless game on it. The game must log one error naming the file
 * and the JSON path, and still reach the main menu.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ConfigurationAssetsLoader.h"
#include "app/GameMain.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/io/File.h"
#include "support/TempFolder.h"

namespace {

const std::filesystem::path SHIPPED = std::filesystem::path(WW_SOURCE_DIR) / "content";

// A copy of the shipped content folder with areas.json replaced by `areas`.
void CopyContentWithAreas(const TempFolder& folder, const std::string& areas) {
    std::filesystem::copy(SHIPPED, folder.Path() / "content", std::filesystem::copy_options::recursive);
    // The write comes after the copy: std::filesystem::copy without an overwrite option fails on a
    // file that already exists.
    folder.Write("content/areas.json", areas);
}

std::string ShippedAreas() {
    return eng::File::ReadAllText(SHIPPED / "areas.json");
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A missing `from` fails the test and hands the text back unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct Broken {
    const char* Name;
    std::string Areas;
    const char* Path;
};

// The text up to and including the `count`-th `cut` after `after`: a file that stops inside a list.
std::string Truncated(const std::string& text, const std::string& after, const std::string& cut, int count) {
    size_t at = text.find(after);
    for (int i = 0; i < count; ++i) at = text.find(cut, at + 1);
    return text.substr(0, at + cut.size());
}

// The expected paths depend on the order of the shipped file. In the truncated case the third
// "EnemiesWavesConfig" after the second area's name belongs to level index 2, and the text stops
// right after its "[", so the fault lies at element 0.
std::vector<Broken> BrokenAreas() {
    const std::string shipped = ShippedAreas();
    return {
        {"a string in a boolean field",
         Replaced(shipped, R"("IsLimitByAreaProgress": true)", R"("IsLimitByAreaProgress": "true")"),
         "$.GameAreasConfig[1].IsLimitByAreaProgress"},
        {"an unknown enumeration name",
         Replaced(shipped, R"("EnvironmentType": "Winter")", R"("EnvironmentType": "Desert")"),
         "$.GameAreasConfig[1].EnvironmentType"},
        {"truncated JSON",
         Truncated(shipped, R"("AreaName": "Frostpeak Keep")", R"("EnemiesWavesConfig": [)", 3),
         "$.GameAreasConfig[1].AreaLevelsConfig[2].EnemiesWavesConfig[0]"},
    };
}

}  // namespace

TEST(ConfigurationAssets, ShippedContentLoadsWithoutAFault) {
    TempFolder folder;
    eng::LaunchOptions options = eng::Application::HeadlessOptions();
    options.DataDir = folder.Path().string();
    eng::Application app(options);
    std::vector<eng::ContentReport> reports;
    const auto assets = ConfigurationAssetsLoader::Load(SHIPPED, &reports);
    // Without this an empty report list would pass the loop below unchecked.
    ASSERT_FALSE(reports.empty());
    for (const eng::ContentReport& report : reports) {
        EXPECT_TRUE(report.Clean()) << report.File;
    }
    EXPECT_EQ(assets.GameAreaConfigContainer->GameAreasConfig.size(), 2u);
    EXPECT_EQ(assets.GameAreaConfigContainer->GameAreasConfig[1]->EnvironmentType, EnvironmentType::Winter);
}

TEST(ConfigurationAssets, ABrokenAreasFileIsReportedWithItsPathAndTheGameStillOpensTheMainMenu) {
    for (const Broken& broken : BrokenAreas()) {
        SCOPED_TRACE(broken.Name);
        TempFolder folder;
        CopyContentWithAreas(folder, broken.Areas);
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = (folder.Path() / "data").string();
        options.ContentDir = (folder.Path() / "content").string();
        // Declared outside the inner block, so it outlives the application and also holds what is
        // logged while that shuts down.
        eng::LogCapture capture;
        {
            eng::Application app(options);
            GameMain::Register(app);
            app.Boot();
            for (int frame = 0; frame < 900 && eng::SceneManager::GetActiveScene().GetBuildIndex() != 1;
                 ++frame) {
                app.RunFrame();
            }
            EXPECT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 1);
        }
        std::vector<std::string> faults;
        for (const std::string& line : capture.Messages(eng::LogType::Error)) {
            if (line.find("areas.json") != std::string::npos) faults.push_back(line);
        }
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find((folder.Path() / "content" / "areas.json").string()), std::string::npos)
            << faults[0];
        // The leading " at " and the closing ": " make this match the whole path, not just the
        // start of a deeper one.
        EXPECT_NE(faults[0].find(std::string(" at ") + broken.Path + ": "), std::string::npos) << faults[0];
    }
}
