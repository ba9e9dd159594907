/*
 * Boots the whole game headless and follows it from start-up through its scene changes, reading
 * most of its progress from the captured log. The fixture owns the log capture, a temporary data
 * folder and the application, and each test calls Boot() first, since the services it resolves
 * from the project context are set up by the game. Tests then run frames up to a limit until a log
 * line or scene appears, and check the scene index, the state machine and the hand-over record.
 * Scene 1 is the main menu and scene 2 the game scene.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/scenes/CustomSceneController.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/startup/ProjectContext.h"
#include "frame/statemachine/application/ApplicationStateMachine.h"
#include "frame/statemachine/application/GameApplicationState.h"
#include "frame/statemachine/application/LoadingSceneApplicationState.h"
#include "level/GameSceneTransferingData.h"
#include "support/TempFolder.h"

namespace {

class GameStart : public ::testing::Test {
protected:
    // Static, because it is called while the fixture's members are still being initialised.
    static eng::LaunchOptions Options(const TempFolder& data) {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = data.Path().string();
        return options;
    }

    void Boot() {
        GameMain::Register(app);
        app.Boot();
    }

    // Stops at the log line that announces the load, so the caller gets control while the load is
    // still running. Two tests depend on that moment.
    void RunUntilTheMainMenuLoadStarts() {
        for (int frame = 0; frame < 600 && Matching("[###] Loading scene 1").empty(); ++frame) {
            app.RunFrame();
        }
        ASSERT_FALSE(Matching("[###] Loading scene 1").empty());
    }

    // Searches entries of every log type by substring and keeps their order, so callers can check
    // both the count and the sequence.
    std::vector<std::string> Matching(const std::string& part) const {
        std::vector<std::string> lines;
        for (const auto& entry : capture.Entries()) {
            if (entry.Message.find(part) != std::string::npos) lines.push_back(entry.Message);
        }
        return lines;
    }

    // A returning player: the first launch, which goes straight into the first level, is behind them.
    static void PastTheFirstLaunch() {
        // Needs Boot() to have created the save helper, and must run before the main menu opens to
        // have an effect on where the game goes.
        GameSaveDataHelper::Instance->FtueDataController().FtueProgressionSaveData()->IsFirstLaunch = false;
    }

    std::shared_ptr<ApplicationStateMachine> Machine() {
        return ProjectContext::Current().Resolve<ApplicationStateMachine>();
    }

    // Declared first, so it records from before the application is constructed until after it is
    // destroyed.
    eng::LogCapture capture;
    TempFolder data;  // before the application, which writes into it
    eng::Application app{Options(data)};
};

}  // namespace

TEST_F(GameStart, BootRunsTheStartUpStepsInOrderAndOpensTheMainMenuInGameState) {
    Boot();
    // The steps before the waits run inside the boot scene's initialisation, before any frame.
    EXPECT_EQ(Matching("[###] Start-up step 9. Abilities validator").size(), 1u);
    // The last step is still waiting for frames at this point, which shows that Boot() does not
    // run the whole start-up by itself.
    EXPECT_TRUE(Matching("[###] Start-up step 13").empty());
    RunUntilTheMainMenuLoadStarts();
    EXPECT_NE(dynamic_cast<const LoadingSceneApplicationState*>(Machine()->CurrentState()), nullptr);
    const std::vector<std::string> steps = Matching("Start-up step");
    // front() and back() below need at least one entry.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "[###] Start-up step 1. Target frame rate 60");
    EXPECT_EQ(steps.back(), "[###] Start-up step 13. Open the main menu");
    for (const std::string& step : steps) {
        EXPECT_EQ(step.find("failed"), std::string::npos) << step;
    }

    for (int frame = 0; frame < 120 && eng::SceneManager::GetActiveScene().GetBuildIndex() != 1; ++frame) {
        app.RunFrame();
    }
    // One frame more, so that the work following the scene change is done before the state is
    // checked.
    app.RunFrame();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 1);
    EXPECT_EQ(ProjectContext::Current().Resolve<SceneLoader>()->CurrentScene(), 1);
    EXPECT_NE(dynamic_cast<const GameApplicationState*>(Machine()->CurrentState()), nullptr);
    EXPECT_EQ(Matching("[###] GameState entered").size(), 1u);
}

TEST_F(GameStart, OpenSceneNoneLogsTheErrorAndLeavesTheStateAlone) {
    Boot();
    const auto* before = Machine()->CurrentState();
    // Drops the start-up messages, so the comparison below sees just what this call logs.
    capture.Clear();
    ProjectContext::Current().Resolve<CustomSceneController>()->OpenScene(SceneType::None);
    EXPECT_EQ(
        capture.Messages(eng::LogType::Error),
        std::vector<std::string>{"[###] ERROR! Unknown scene type try to open. Abort scene opening..."});
    // Compares the state objects by address: even a fresh state of the same type would fail.
    EXPECT_EQ(Machine()->CurrentState(), before);
}

TEST_F(GameStart, ASecondOpenSceneWhileLoadingStartsNoSecondLoad) {
    Boot();
    // Otherwise the main menu would go on into the first level, and the checks for scene 1 and a
    // single load would fail.
    PastTheFirstLaunch();
    RunUntilTheMainMenuLoadStarts();
    auto scenes = ProjectContext::Current().Resolve<CustomSceneController>();
    scenes->OpenScene(SceneType::GameScene);  // the main menu load from start-up is still running
    EXPECT_EQ(Matching("A scene load is already running").size(), 1u);
    for (int frame = 0; frame < 120; ++frame) app.RunFrame();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 1);
    // The refused request left no load line of its own; the one found is from start-up.
    EXPECT_EQ(Matching("[###] Loading scene").size(), 1u);
    EXPECT_NE(dynamic_cast<const GameApplicationState*>(Machine()->CurrentState()), nullptr);

    // The same request is accepted once nothing is loading, so the refusal above came from the
    // running load and not from the request.
    scenes->OpenScene(SceneType::GameScene);
    for (int frame = 0; frame < 120; ++frame) app.RunFrame();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 2);
    // The log is not cleared in between: one entry is from the main menu and one from the game
    // scene.
    EXPECT_EQ(Matching("[###] GameState entered").size(), 2u);
}

TEST_F(GameStart, TheTransferRecordKeepsItsValuesAcrossSceneChanges) {
    Boot();
    for (int frame = 0; frame < 120; ++frame) app.RunFrame();
    auto record = ProjectContext::Current().Resolve<GameSceneTransferingData>();
    // An empty config is enough, because the test compares the pointer and not the contents.
    auto area = std::make_shared<GameAreaConfig>();
    record->AreaIndex = 1;
    record->AreaLevelIndex = 2;
    record->ThisAreaConfig = area;

    ProjectContext::Current().Resolve<CustomSceneController>()->OpenScene(SceneType::GameScene);
    for (int frame = 0; frame < 120; ++frame) app.RunFrame();
    // Makes sure that the scene really changed; without it the record could pass by never having
    // gone through a change.
    ASSERT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 2);
    ProjectContext::Current().Resolve<CustomSceneController>()->OpenScene(SceneType::MainMenu);
    for (int frame = 0; frame < 120; ++frame) app.RunFrame();
    ASSERT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 1);

    // Resolving again must return the same object, not a new one with equal values.
    EXPECT_EQ(ProjectContext::Current().Resolve<GameSceneTransferingData>(), record);
    EXPECT_EQ(record->AreaIndex, 1);
    EXPECT_EQ(record->AreaLevelIndex, 2);
    EXPECT_EQ(record->ThisAreaConfig, area);
}

// The developer start (WW_START_SCENE=2) opens the game scene once the main menu is up, also on a first
// launch (whose jump into the first level it wins over): the level is the save's next one, whatever level
// the hand-over still names.
TEST_F(GameStart, TheDeveloperStartPlaysTheSavesNextLevel) {
    ::setenv("WW_START_SCENE", "2", 1);
    // The destructor clears the variable on every way out, including a failed ASSERT, which
    // returns from the test early. Later tests in this process then start normally.
    struct Unset {
        ~Unset() { ::unsetenv("WW_START_SCENE"); }
    } unset;
    Boot();
    for (int frame = 0; frame < 600 && eng::SceneManager::GetActiveScene().GetBuildIndex() != 1; ++frame)
        app.RunFrame();
    ASSERT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 1);
    // A hand-over left naming another level (as a level's end leaves it).
    auto record = ProjectContext::Current().Resolve<GameSceneTransferingData>();
    record->AreaIndex = 0;
    // A level other than the save's next one, so the test can tell which of the two was used.
    record->AreaLevelIndex = 3;

    bool inGameScene = false;
    for (int frame = 0; frame < 1200 && !inGameScene; ++frame) {
        app.RunFrame();
        // The scene index alone is not enough; the load must also have finished before the record
        // is read.
        inGameScene =
            eng::SceneManager::GetActiveScene().GetBuildIndex() == 2 && !eng::SceneManager::IsLoading();
    }
    ASSERT_TRUE(inGameScene);
    const int next =
        GameSaveDataHelper::Instance->GetThisGameArea_SaveData_ByIndex(0)->AreaSaveData->NextLevelIndex;
    // If the save's next level were 3 as well, the comparison below would prove nothing.
    EXPECT_NE(next, 3);
    EXPECT_EQ(record->AreaLevelIndex, next);
    ASSERT_TRUE(record->ThisAreaConfig);
    // The level's config must be the entry of the area's list at the new index, so index and
    // config cannot disagree.
    EXPECT_EQ(record->CurrentLevelConfig,
              record->ThisAreaConfig->AreaLevelsConfig[static_cast<std::size_t>(next)]);
    EXPECT_EQ(Matching("GAME SCENE OPENED WITHOUT THE LOBBY").size(), 1u);
    // This test never calls PastTheFirstLaunch(), so the flag was cleared by the game on its way
    // into the level.
    EXPECT_FALSE(GameSaveDataHelper::Instance->FtueDataController().FtueProgressionSaveData()->IsFirstLaunch);
}
