// The first level played by scripted taps through every pop-up of the level: settings, level-up cards (one
// free, one for a video), the fortune wheel with a respin, the last chance and the win screen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/io/File.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/OrvelleSaveData.h"
#include "frame/save/ResourcesData.h"
#include "frame/save/SaveData.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "support/SaveInFolder.h"
#include "support/TempFolder.h"

using testsupport::SaveInFolder;

namespace {

// One tap of the script, in pixels from the bottom-left corner of a 540 x 960 screen.
struct Tap {
    double Time;
    int X, Y;
    const char* What;
};

// The developer panel (shown with WW_DEV_TOOLS=1) opens the pop-ups; every claim, spin and revive is a tap
// on the pop-up's own button. A video of the ads stand-in lasts 3 s; in a window its close button must be
// tapped (headless it closes by itself), at a spot that hits nothing of the pop-up under it.
const std::vector<Tap> TAPS = {
    {2.5, 505, 945, "the level's settings button"},
    {4.0, 475, 785, "settings: close"},
    {5.0, 42, 783, "the developer panel"},
    {6.0, 87, 508, "developer: level up"},
    {7.5, 113, 470, "cards: the first card, free"},
    {8.5, 270, 470, "cards: the second card, for a video"},
    {12.0, 348, 305, "the video's close button"},
    {13.5, 348, 305, "the video's close button, once more for a slow window"},
    {14.5, 270, 240, "cards: continue"},
    {16.0, 87, 554, "developer: wheel"},
    {17.5, 270, 160, "wheel: spin"},
    {22.5, 385, 160, "wheel: respin for a video"},
    {26.0, 348, 305, "the video's close button"},
    {27.5, 348, 305, "the video's close button, once more"},
    {35.0, 155, 160, "wheel: claim"},
    {39.0, 87, 646, "developer: lose"},
    {41.0, 270, 316, "last chance: revive for a video"},
    {44.5, 348, 255, "the video's close button"},
    {46.0, 348, 255, "the video's close button, once more"},
    {48.0, 87, 600, "developer: win"},
    {53.0, 270, 281, "win: home"},
};
constexpr double SECONDS = 58.0;

// Moments worth a picture, with the file name each gets.
const std::vector<std::pair<double, const char*>> SHOTS = {
    {3.5, "popup_settings"},     {7.2, "popup_cards"},      {14.2, "popup_cards_claimed"},
    {17.2, "popup_wheel"},       {22.2, "popup_wheel_won"}, {34.5, "popup_wheel_respun"},
    {40.5, "popup_last_chance"}, {52.5, "popup_win"},
};

std::string Script(int scale) {
    std::ostringstream text;
    for (const Tap& tap : TAPS)
        text << "# " << tap.What << "\n"
             << tap.Time << " tap " << tap.X * scale << " " << tap.Y * scale << "\n";
    return text.str();
}

// Runs the game on `data` from the first level with the developer panel on, at a fixed 60 frames a
// second of game time (a window drawing slower than that would lag behind the script); its exit code.
int RunGame(const std::filesystem::path& data, const std::string& arguments, const std::filesystem::path& log,
            bool windowed) {
    const std::string command = std::string("WW_DEV_TOOLS=1 WW_START_SCENE=2 '") + WW_GAME_EXECUTABLE + "'" +
                                (windowed ? "" : " --headless") +
                                " --seed 7 --fixed-dt 0.0166667 --data-dir '" + data.string() + "' " +
                                arguments + " >'" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

}  // namespace

// Headless, the taps claim two cards, spin and respin the wheel, revive once and win; the log holds each
// step once and the save the level's end.
TEST(LevelPopUpsPlay, ScriptedTapsGoThroughEveryPopUpToTheWinScreen) {
    TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::filesystem::path script = folder.Path() / "popups.input";
    const std::filesystem::path log = folder.Path() / "run.log";
    eng::File::WriteAllText(script, Script(1));
    ASSERT_EQ(RunGame(data,
                      "--screen 540x960 --seconds " + std::to_string(SECONDS) + " --input '" +
                          script.string() + "'",
                      log, false),
              0);
    const std::string text = eng::File::ReadAllText(log);

    // Each step once, in the order the taps made them; every video answered.
    const std::vector<std::pair<const char*, int>> steps = {
        {"-[ANALYTICS]- AbilityPopUp-Open", 1},
        {"-[ANALYTICS]- AbilityPopUp-FreeSelected", 1},
        {"-[ANALYTICS]- AbilityPopUp-VideoSelected", 1},
        {"-[ANALYTICS]- AbilityPopUp-ClaimSelected", 1},
        {"-[ANALYTICS]- FortuneWheel-Open", 1},
        {"-[ANALYTICS]- FortuneWheel-Respin", 1},
        {"-[ANALYTICS]- FortuneWheel-ClaimReward", 1},
        {"-[ANALYTICS]- Level-LastChance-Open", 1},
        {"-[ANALYTICS]- Level-LastChance-Reviewed", 1},
        {"-[ANALYTICS]- Level-Success", 1},
        {"[###] LEVEL END -> GAME SAVED", 1},
    };
    std::size_t last = 0;
    for (const auto& [line, times] : steps) {
        EXPECT_EQ(Count(text, line), times) << line;
        const std::size_t at = text.find(line);
        EXPECT_GE(at, last) << line << " came before the step ahead of it";
        if (at != std::string::npos) last = at;
    }
    EXPECT_EQ(Count(text, "-[ANALYTICS]- RewardedVideo-executed"), 3);
    EXPECT_EQ(Count(text, "-[ANALYTICS]- Level-Lose"), 0);
    // Home from the win screen goes back to the main menu.
    EXPECT_NE(text.find("[###] Loading scene 1", text.find("[###] LEVEL END -> GAME SAVED")),
              std::string::npos);
    // The settings pop-up opened and closed: the game paused and resumed before the level-up.
    const std::size_t cards = text.find("AbilityPopUp-Open");
    EXPECT_NE(text.rfind("[PAUSE-CONTROLLER] RESUME THE GAME", cards), std::string::npos);
    // Every wave's income is added up at the win: five waves of the first level.
    EXPECT_EQ(Count(text, "[###] ADD INCOME FOR WAVE CoinsIncome: "), 5);

    // A fresh save holds 100 coins; the waves' income comes on top (the respun wheel gave no coins).
    SaveInFolder save(data);
    auto& saved = save.Data();
    EXPECT_FALSE(saved.FtueProgressionSaveData->IsFirstLaunch);
    EXPECT_EQ(saved.Resources->Coins, 100 + 10 + 12 + 14 + 16 + 18);
    EXPECT_EQ(saved.Resources->Crystals, 1);
    const auto& areas = saved.OrvelleSaveData->GameAreaSaveData;
    ASSERT_GE(areas.Count(), 1);
    EXPECT_EQ(areas[0]->AreaIndex, 0);
    EXPECT_EQ(areas[0]->AreaSaveData->NextLevelIndex, 1);
}

// With WW_POPUP_SHOWCASE set to a folder, the same taps in a window (SDL's offscreen driver works) at
// 540 x 960 and 1080 x 1920 leave a picture of each pop-up there.
TEST(LevelPopUpsPlay, ShowcaseLeavesPicturesOfEachPopUp) {
    const char* showcase = std::getenv("WW_POPUP_SHOWCASE");
    if (showcase == nullptr) GTEST_SKIP() << "WW_POPUP_SHOWCASE is not set";
    for (const int scale : {1, 2}) {
        TempFolder folder;
        const std::filesystem::path script = folder.Path() / "popups.input";
        eng::File::WriteAllText(script, Script(scale));
        const std::string size = std::to_string(540 * scale) + "x" + std::to_string(960 * scale);
        std::string arguments = "--screen " + size + " --seconds " + std::to_string(SECONDS) + " --input '" +
                                script.string() + "'";
        for (const auto& [time, name] : SHOTS)
            arguments +=
                " --screenshot " + std::to_string(time) + ":'" + showcase + "/" + name + "_" + size + ".png'";
        const std::filesystem::path log = folder.Path() / "run.log";
        ASSERT_EQ(RunGame(folder.Path() / "data", arguments, log, true), 0);
        const std::string text = eng::File::ReadAllText(log);
        EXPECT_EQ(Count(text, "-[ANALYTICS]- FortuneWheel-ClaimReward"), 1) << size;
        EXPECT_EQ(Count(text, "-[ANALYTICS]- Level-LastChance-Reviewed"), 1) << size;
        EXPECT_EQ(Count(text, "-[ANALYTICS]- Level-Success"), 1) << size;
    }
}
