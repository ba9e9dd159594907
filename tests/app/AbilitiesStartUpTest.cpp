/*
 * Boots the whole game headlessly on a temporary copy of the shipped content and checks, through
 * the captured log, how faults in the ability data are reported. Each test copies the content,
 * damages one file or none, runs the game into scene 1 and filters the log by text. The
 * expectations are exact messages and counts, so a change in log wording or in the shipped ability
 * data can break them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/io/File.h"
#include "support/TempFolder.h"

namespace {

const std::filesystem::path SHIPPED = std::filesystem::path(WW_SOURCE_DIR) / "content";

// Replaces the first match only. When there is none the test fails and names the text sought, so a
// shipped file that has changed does not pass unnoticed as an undamaged one.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Boots the game on a fresh data folder and the content of `folder`/content, runs it into the main
// menu and returns everything it logged.
std::vector<eng::LogCapture::Entry> BootToMainMenu(const TempFolder& folder) {
    eng::LaunchOptions options = eng::Application::HeadlessOptions();
    options.DataDir = (folder.Path() / "data").string();
    options.ContentDir = (folder.Path() / "content").string();
    // Declared outside the inner block so that it outlives the application and also records what
    // is logged while that shuts down.
    eng::LogCapture capture;
    {
        eng::Application app(options);
        GameMain::Register(app);
        app.Boot();
        // The limit of 900 frames turns a start-up that never reaches scene 1 into a failed
        // expectation instead of an endless loop.
        for (int frame = 0; frame < 900 && eng::SceneManager::GetActiveScene().GetBuildIndex() != 1;
             ++frame) {
            app.RunFrame();
        }
        EXPECT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 1);
    }
    return capture.Entries();
}

std::vector<std::string> Containing(const std::vector<eng::LogCapture::Entry>& entries,
                                    const std::string& text) {
    std::vector<std::string> lines;
    for (const auto& entry : entries) {
        if (entry.Message.find(text) != std::string::npos) lines.push_back(entry.Message);
    }
    return lines;
}

}  // namespace

TEST(AbilitiesStartUp, FreshDataFolderLogsNoMissingAbilityDataAndNoRepair) {
    TempFolder folder;
    std::filesystem::copy(SHIPPED, folder.Path() / "content", std::filesystem::copy_options::recursive);
    const auto entries = BootToMainMenu(folder);
    EXPECT_EQ(Containing(entries, "[DATA-VALIDATOR]"), std::vector<std::string>{});
    // The search is case-sensitive: "Abilit" finds "Ability" and "Abilities" but not the
    // validator's upper-case "ABILITY" lines, which the check above covers.
    EXPECT_EQ(Containing(entries, "Abilit"),
              std::vector<std::string>{"[###] Start-up step 9. Abilities validator"});
}

TEST(AbilitiesStartUp, BrokenAbilityFileIsNamedWithItsPathAndOnlyTheKindsItLosesGoMissing) {
    struct Broken {
        const char* Name;
        const char* File;
        std::string From;
        std::string To;
        const char* Path;
        const char* ValidatorLine;
    };
    // The second case gives the key a string and moves its old array to an "unused" key, so the
    // file remains valid JSON and only the type is wrong.
    const Broken cases[] = {
        {"an unknown enumeration name", "AbilitiesTreesConfig.json", R"("AbilityType": "MoveSpeed")",
         R"("AbilityType": "Teleport")", "$._availableAbilityTreesConfigs[4].AbilityType",
         "ERROR! [0] ABILITY LEVELS-CONFIG IS MISSING: MoveSpeed"},
        {"a wrong type", "PlayerBuffConfigDataCollection.json", R"("CoinsIncomeSteps": [)",
         R"("CoinsIncomeSteps": "many", "unused": [)", "$.CoinsConfig.CoinsIncomeSteps",
         "ERROR! [3] ABILITY CONFIG-DATA IS MISSING: CoinsIncome"},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.Name);
        TempFolder folder;
        std::filesystem::copy(SHIPPED, folder.Path() / "content", std::filesystem::copy_options::recursive);
        const auto file = folder.Path() / "content" / broken.File;
        folder.Write(std::filesystem::path("content") / broken.File,
                     Replaced(eng::File::ReadAllText(file), broken.From, broken.To));
        const auto entries = BootToMainMenu(folder);

        // The " at " before and the ": " after enclose the path, so a longer path that merely
        // begins with it does not count.
        const auto faults = Containing(entries, std::string(" at ") + broken.Path + ": ");
        // An assertion rather than an expectation, because the next line reads the first element.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(file.string()), std::string::npos) << faults[0];
        EXPECT_EQ(Containing(entries, "[DATA-VALIDATOR]"),
                  std::vector<std::string>{std::string("<color=orange>+[DATA-VALIDATOR]+ ") +
                                           broken.ValidatorLine + "</color>"});
    }
}

TEST(AbilitiesStartUp, TruncatedStepsFileLeavesEveryKindOutButTheGameStillOpens) {
    TempFolder folder;
    std::filesystem::copy(SHIPPED, folder.Path() / "content", std::filesystem::copy_options::recursive);
    const auto file = folder.Path() / "content" / "PlayerBuffConfigDataCollection.json";
    const std::string text = eng::File::ReadAllText(file);
    // Half the text leaves brackets unclosed, so the file fails as a whole, unlike the single bad
    // values above.
    folder.Write("content/PlayerBuffConfigDataCollection.json", text.substr(0, text.size() / 2));
    const auto entries = BootToMainMenu(folder);

    EXPECT_EQ(Containing(entries, "PlayerBuffConfigDataCollection.json").size(), 1u);
    EXPECT_EQ(Containing(entries, "ABILITY CONFIG-DATA IS MISSING: ").size(), 16u);
    // The bracket directly before CONFIG-DATA keeps the ability lines out of this count, since
    // they have the word ABILITY in between.
    EXPECT_EQ(Containing(entries, "] CONFIG-DATA IS MISSING: ").size(), 3u);
}
