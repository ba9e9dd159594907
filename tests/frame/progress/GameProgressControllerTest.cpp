/*
 * Checks how level numbers choose scenes, and when progress is saved, with real scene loading and
 * state machine code around an in-memory store. The fixture registers three scenes, boots the
 * application, binds the services and initializes the state machine before it resolves the
 * progress controller. The store notes the level and the loading flag at the moment of each save,
 * so a test can prove that the save came before the scene load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "frame/progress/GameProgressController.h"
#include "frame/save/ISaveLoadSystem.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/statemachine/application/ApplicationStateMachine.h"
#include "frame/statemachine/application/ApplicationStatesFactory.h"
#include "frame/statemachine/application/LoadingSceneApplicationState.h"
#include "support/CoverFixture.h"

namespace {

// A store that keeps its records in memory and notes each save with the level it held.
class RecordingSaveStore : public SaveLoadSystem::ISaveLoadSystem {
public:
    // Hands out the same record on each call, so a test that changes the level through it changes
    // what the controller reads.
    std::shared_ptr<SaveLoadSystem::SaveData> Data() const override { return _data; }
    std::shared_ptr<SaveLoadSystem::SettingsData> SettingsData() const override { return nullptr; }
    void Initialize() override {}
    void SaveGame() override {
        // Copies the level at the time of the call; reading the record afterwards would show only
        // the latest value.
        SavedLevels.push_back(_data->Progress->Level);
        SavedWhileLoading.push_back(eng::SceneManager::IsLoading());
    }
    void SaveSettings() override {}
    std::int32_t GetSessionNumber() override { return 1; }

    std::vector<int> SavedLevels;
    std::vector<bool> SavedWhileLoading;

private:
    std::shared_ptr<SaveLoadSystem::SaveData> _data = std::make_shared<SaveLoadSystem::SaveData>();
};

class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        // Build index 0 serves as the boot scene, which leaves 1 and 2 as the playable ones.
        for (int i = 0; i < 3; ++i) {
            eng::SceneManager::RegisterScene(i, "scene" + std::to_string(i), [](eng::Scene&) {});
        }
        app.Boot();
        cover = spinetest::Cover::Make(nullptr);
        cover.Controller->ShowImmediately();
        container.Bind<ApplicationStatesFactory>().AsSingle();
        container.BindInterfacesAndSelfTo<ApplicationStateMachine>().AsSingle();
        container.BindInstance(cover.Controller).AsSingle();
        container.BindInstance(store).AsSingle();
        // Routes the interface to the store bound just above, so the controller's saves land in
        // the object the tests inspect. A separate instance would leave SavedLevels empty.
        container.Bind<SaveLoadSystem::ISaveLoadSystem>().FromFactory(
            [](eng::Container& c) { return c.Resolve<RecordingSaveStore>(); });
        container.Bind<GameProgressController>().AsSingle();
        container.Bind<SceneLoader>().AsSingle();
        container.Build();
        container.Resolve<ApplicationStateMachine>()->Initialize();
        progress = container.Resolve<GameProgressController>();
    }

    // Declared first so that it is destroyed last, after the container and the cover that were set
    // up while it was running.
    eng::Application app;
    spinetest::Cover cover;
    eng::Container container;
    std::shared_ptr<RecordingSaveStore> store = std::make_shared<RecordingSaveStore>();
    std::shared_ptr<GameProgressController> progress;
};

}  // namespace

TEST_F(Progress, LevelsMapOntoThePlayableScenesAndRepeat) {
    EXPECT_EQ(progress->LevelsCount, 2);
    struct Case {
        int Level;
        int Scene;
    };
    // A level below 1 (a damaged save) opens the first level's scene, never the boot scene.
    for (auto [level, scene] : {Case{1, 1}, Case{2, 2}, Case{3, 1}, Case{4, 2}, Case{0, 1}, Case{-3, 1}}) {
        // With two playable scenes the levels wrap around: level 3 gives (3 - 1) % 2 + 1 = 1 and
        // level 4 gives 2.
        EXPECT_EQ(progress->GetLevelScene(level), scene) << level;
    }
}

TEST_F(Progress, InitializeTakesTheSavedLevelWithoutSavingThenEveryChangeSaves) {
    store->Data()->Progress->Level = 4;
    int raised = 0;
    progress->OnProressChanged += eng::Delegate<>([&] { ++raised; });
    progress->Initialize();
    EXPECT_EQ(progress->CurrentLevel(), 4);
    // Listeners are told about the loaded level, yet nothing is written, since the value has just
    // come from the save.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(store->SavedLevels.empty());

    progress->CurrentLevel(5);
    EXPECT_EQ(store->SavedLevels, std::vector<int>{5});
}

TEST_F(Progress, ToLevelWritesTheSaveBeforeTheSceneLoadStarts) {
    progress->Initialize();
    progress->ToLevel(3);
    EXPECT_EQ(store->SavedLevels, std::vector<int>{3});
    // False means no load was running when the save was made. If the order were turned round,
    // quitting during the load could lose the new level.
    EXPECT_EQ(store->SavedWhileLoading, std::vector<bool>{false});
    auto machine = container.Resolve<ApplicationStateMachine>();
    EXPECT_NE(dynamic_cast<const LoadingSceneApplicationState*>(machine->CurrentState()), nullptr);
    app.RunFrames(3);
    // Level 3 wraps to scene 1, and the load needs some frames to finish.
    EXPECT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 1);
}
