/*
 * Plays two launches in this process on one save folder: the first passes through the menu into
 * the first level, the second stays in the menu. GameRun boots the application and steps it frame
 * by frame, while SavedFile reads back what was saved. The first run is closed before the second
 * boots, and its save is what makes the second behave differently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameMain.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/SaveData.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/scenes/CustomSceneController.h"
#include "frame/startup/ProjectContext.h"
#include "level/GameSceneTransferingData.h"
#include "menu/MainMenuSceneController.h"
#include "menu/lobby/LobbyTab.h"
#include "support/TempFolder.h"

namespace {

// One run of the game, headless, on the data folder `data`.
struct GameRun {
    explicit GameRun(const TempFolder& data) : App(Options(data)) {
        GameMain::Register(App);
        App.Boot();
    }
    static eng::LaunchOptions Options(const TempFolder& data) {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = data.Path().string();
        return options;
    }
    // Frames until scene `index` is the active one (false after `limit` frames).
    bool RunUntilScene(int index, int limit = 900) {
        // The scene is checked after each frame, so even one already active costs a frame; the
        // limit turns a scene that never opens into a failed assertion instead of a hang.
        for (int frame = 0; frame < limit; ++frame) {
            App.RunFrame();
            if (eng::SceneManager::GetActiveScene().GetBuildIndex() == index) return true;
        }
        return false;
    }
    eng::Application App;
};

// Reads through a store of its own, so the result shows what has been saved to the folder, not the
// running game's copy.
std::shared_ptr<SaveLoadSystem::SaveData> SavedFile(const TempFolder& data) {
    SaveLoadSystem::SaveLoadSystemBinaryFIle reader(data.Path());
    reader.Initialize();
    return reader.Data();
}

}  // namespace

TEST(MainMenuFlow, AFirstLaunchGoesStraightIntoTheFirstLevelAndTheNextOneStaysInTheLobby) {
    TempFolder data;
    {
        GameRun first(data);
        ASSERT_TRUE(first.RunUntilScene(1)) << "the menu opens";
        ASSERT_TRUE(first.RunUntilScene(2, 300)) << "and hands over to the level at once";
        auto transfer = ProjectContext::Current().Resolve<GameSceneTransferingData>();
        EXPECT_EQ(transfer->AreaIndex, 0);
        EXPECT_EQ(transfer->AreaLevelIndex, 0);
        EXPECT_TRUE(transfer->CurrentLevelConfig);
        // The first run is still alive here, so the flag must be saved by the time the level
        // opens, not at shutdown.
        EXPECT_FALSE(SavedFile(data)->FtueProgressionSaveData->IsFirstLaunch);
    }
    GameRun second(data);
    ASSERT_TRUE(second.RunUntilScene(1));
    for (int frame = 0; frame < 240; ++frame) second.App.RunFrame();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 1)
        << "a returning player stays in the menu";
}
