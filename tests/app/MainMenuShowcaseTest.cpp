#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/GameMain.h"
#include "engine/core/Application.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/GameSaveDataHelper.h"
#include "support/TempFolder.h"

namespace {

// A developer composition, not a check: with WW_MENU_SHOWCASE set to a folder it runs the whole game in a
// window (SDL's offscreen driver works) of WW_MENU_SHOWCASE_SIZE (540x960 unless set; the safe area of
// WW_MENU_SHOWCASE_SAFE, "L,T,R,B" pixels, if given) over a save that `prepare` edits once it is loaded,
// taps `taps` (times and positions in the 1080-wide layout's units from the bottom-left of the safe area,
// or from its top-left for a negative y) and writes `<name>.png` at `at` seconds.
void Showcase(const std::string& name, const std::function<void(GameSaveDataHelper&)>& prepare,
              const std::vector<std::pair<double, glm::vec2>>& taps, double at) {
    const char* folder = std::getenv("WW_MENU_SHOWCASE");
    if (folder == nullptr) GTEST_SKIP() << "set WW_MENU_SHOWCASE to a folder to draw the main menu";
    int width = 540;
    int height = 960;
    if (const char* size = std::getenv("WW_MENU_SHOWCASE_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    int left = 0, top = 0, right = 0, bottom = 0;
    TempFolder data;
    eng::LaunchOptions options;
    options.ScreenWidth = width;
    options.ScreenHeight = height;
    if (const char* safe = std::getenv("WW_MENU_SHOWCASE_SAFE")) {
        options.SafeArea = safe;
        std::sscanf(safe, "%d,%d,%d,%d", &left, &top, &right, &bottom);
    }
    const float scale = static_cast<float>(width - left - right) / 1080.0f;
    std::ofstream input(data.Path() / "input.txt");
    // A negative y counts down from the safe area's top.
    const float safeHeight = static_cast<float>(height - top - bottom) / scale;
    for (const auto& [time, point] : taps) {
        const float y = point.y < 0.0f ? safeHeight + point.y : point.y;
        input << time << " tap " << left + point.x * scale << " " << bottom + y * scale << "\n";
    }
    input.close();
    options.InputFile = (data.Path() / "input.txt").string();
    options.DataDir = (data.Path() / "save").string();
    options.Screenshots.push_back({at, std::string(folder) + "/" + name + ".png"});
    options.Seconds = at + 0.2;
    eng::Application app(options);
    eng::RenderSystem::Install(app);
    eng::InputModule::Install(app);
    eng::UiSystem::Install(app);
    GameMain::Register(app);
    app.AddStartupHook(eng::StartupStage::AfterFirstSceneLoad, [prepare] {
        if (GameSaveDataHelper::Instance) prepare(*GameSaveDataHelper::Instance);
    });
    EXPECT_EQ(app.Run(), 0);
}

void Returning(GameSaveDataHelper& save) {
    save.FtueDataController().FtueProgressionSaveData()->IsFirstLaunch = false;
}

// Where things sit in the menu's 1080-wide layout.
const glm::vec2 TALENTS_BUTTON{756, 105};
const glm::vec2 SETTINGS_BUTTON{1001, -75};
const glm::vec2 NEXT_AREA{970, -(150 + 330 + 70)};

}  // namespace

TEST(MainMenuShowcase, Lobby) {
    Showcase("menu_lobby", Returning, {}, 2.5);
}

TEST(MainMenuShowcase, LobbyOfTheNextAreaLocked) {
    Showcase("menu_lobby_winter", Returning, {{2.5, NEXT_AREA}}, 3.5);
}

TEST(MainMenuShowcase, SettingsPopUp) {
    Showcase("menu_settings", Returning, {{2.5, SETTINGS_BUTTON}}, 3.5);
}

TEST(MainMenuShowcase, TalentsTutorialPointsAtTheTab) {
    Showcase(
        "menu_tutorial_tab",
        [](GameSaveDataHelper& save) {
            Returning(save);
            save.FtueDataController().FtueProgressionSaveData()->IsFirstPlayTutorialComplete = true;
        },
        {}, 2.5);
}

TEST(MainMenuShowcase, TalentsTutorialHint) {
    Showcase(
        "menu_tutorial_hint",
        [](GameSaveDataHelper& save) {
            Returning(save);
            save.FtueDataController().FtueProgressionSaveData()->IsFirstPlayTutorialComplete = true;
            save.AddCoinsAmount(400);
        },
        {{2.5, TALENTS_BUTTON}}, 3.8);
}

TEST(MainMenuShowcase, TalentsTutorialPointsAtATalent) {
    Showcase(
        "menu_tutorial_talent",
        [](GameSaveDataHelper& save) {
            Returning(save);
            save.FtueDataController().FtueProgressionSaveData()->IsFirstPlayTutorialComplete = true;
            save.AddCoinsAmount(400);
        },
        {{2.5, TALENTS_BUTTON}}, 7.0);
}
