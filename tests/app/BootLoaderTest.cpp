/*
 * Runs the boot sequence on a container in which three steps must fail, and checks that each
 * failure is logged, the other steps still run in order and the main menu opens. The container is
 * filled by hand, with a save store that throws on initialisation and with no menu UI or
 * performance controller. The test calls the sequence directly, compares the complete list of
 * start-up lines, then runs a few frames before it looks at the active scene and the state
 * machine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/BootLoader.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "frame/progress/GameProgressController.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/ISaveLoadSystem.h"
#include "frame/scenes/CustomSceneController.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/statemachine/application/ApplicationStateMachine.h"
#include "frame/statemachine/application/ApplicationStatesFactory.h"
#include "frame/statemachine/application/GameApplicationState.h"
#include "services/lunvio/LunvioManager.h"
#include "support/CoverFixture.h"

namespace {

// A store whose files cannot be read: Initialize fails, the records stay new. The menu UI and the
// performance controller are not bound here either, so their steps fail too.
class UnreadableSaveStore : public SaveLoadSystem::ISaveLoadSystem {
public:
    // Not null even after Initialize has thrown, so steps that come after the failed one still
    // have records to read.
    std::shared_ptr<SaveLoadSystem::SaveData> Data() const override { return _data; }
    std::shared_ptr<SaveLoadSystem::SettingsData> SettingsData() const override { return _settings; }
    void Initialize() override { throw std::runtime_error("disk unreadable"); }
    void SaveGame() override { ++Saves; }
    void SaveSettings() override {}
    std::int32_t GetSessionNumber() override { return 0; }

    int Saves = 0;

private:
    std::shared_ptr<SaveLoadSystem::SaveData> _data = std::make_shared<SaveLoadSystem::SaveData>();
    std::shared_ptr<SaveLoadSystem::SettingsData> _settings =
        std::make_shared<SaveLoadSystem::SettingsData>();
};

// Failure messages repeat the "Start-up step" text, so they are kept along with the step lines.
// Log order is preserved, which lets the comparison also check that each failure directly follows
// its own step.
std::vector<std::string> StartupLines(const eng::LogCapture& capture) {
    std::vector<std::string> lines;
    for (const auto& entry : capture.Entries()) {
        if (entry.Message.find("Start-up step") != std::string::npos) {
            lines.push_back(entry.Message);
        }
    }
    return lines;
}

}  // namespace

TEST(BootLoader, AFailingStepIsLoggedAndTheMainMenuStillOpens) {
    eng::Application app;
    for (int i = 0; i < 3; ++i) {
        eng::SceneManager::RegisterScene(i, "scene" + std::to_string(i), [](eng::Scene&) {});
    }
    app.Boot();
    spinetest::Cover cover = spinetest::Cover::Make(nullptr);
    cover.Controller->ShowImmediately();

    eng::Container container;
    container.Bind<ApplicationStatesFactory>().AsSingle();
    container.BindInterfacesAndSelfTo<ApplicationStateMachine>().AsSingle();
    container.BindInstance(cover.Controller).AsSingle();
    container.Bind<SaveLoadSystem::ISaveLoadSystem>().To<UnreadableSaveStore>().AsSingle();
    container.Bind<GameResourcesController>().AsSingle();
    container.Bind<GameProgressController>().AsSingle();
    container.Bind<SceneLoader>().AsSingle();
    container.BindInstance(std::make_shared<GameAreaConfigContainer>()).AsSingle();
    // The factory resolves the area configuration from the container it is given, so the facade
    // shares the instance bound just above.
    container.Bind<GameSaveDataHelper>()
        .FromFactory([](eng::Container& c) {
            return std::make_shared<GameSaveDataHelper>(c.Resolve<GameAreaConfigContainer>());
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<CustomSceneController>().AsSingle();
    container.Build();
    auto bootLoader = container.Instantiate<BootLoader>();
    // The studio SDK is not started here; it counts as ready.
    LunvioSpace::LunvioManager::Sdk().initialized = true;

    // Any value other than 60 would do; it makes the later check prove that the sequence set the
    // rate.
    eng::Application::SetTargetFrameRate(30);
    eng::LogCapture capture;
    eng::Task<> sequence = bootLoader->LaunchProjectStartLogic();
    // The task is already complete when the call returns, with no frame run in between, so neither
    // of the two waiting steps held it up.
    EXPECT_TRUE(sequence.IsCompletedSuccessfully());
    EXPECT_EQ(eng::Application::TargetFrameRate(), 60);

    const std::vector<std::string> lines = StartupLines(capture);
    // Sixteen entries: thirteen steps and one failure each for steps 2, 7 and 8. The neighbouring
    // literals of the step 8 failure have no commas between them and join into one entry.
    const std::vector<std::string> expected = {
        "[###] Start-up step 1. Target frame rate 60",
        "[###] Start-up step 2. Save store",
        "<color=red>[[[ERROR]]] Start-up step 2. Save store failed: disk unreadable</color>",
        "[###] Start-up step 3. Save-data facade",
        "[###] Start-up step 4. Resources controller",
        "[###] Start-up step 5. Progress controller",
        "[###] Start-up step 6. Application state machine",
        "[###] Start-up step 7. Menu UI (the settings screen)",
        "<color=red>[[[ERROR]]] Start-up step 7. Menu UI (the settings screen) failed: no menu UI</color>",
        "[###] Start-up step 8. Adaptive performance controller",
        "<color=red>[[[ERROR]]] Start-up step 8. Adaptive performance controller failed: no adaptive "
        "performance "
        "controller</color>",
        "[###] Start-up step 9. Abilities validator",
        "[###] Start-up step 10. Analytics facade",
        "[###] Start-up step 11. Wait for the analytics facade",
        "[###] Start-up step 12. Wait for the studio SDK",
        "[###] Start-up step 13. Open the main menu",
    };
    EXPECT_EQ(lines, expected);

    // The scene is read only after some frames, which leaves time for a change that was requested
    // by the sequence but is carried out in a later frame.
    app.RunFrames(3);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 1);
    auto machine = container.Resolve<ApplicationStateMachine>();
    // The cast gives null for another kind of state and also when there is no current state, so
    // one check covers both.
    EXPECT_NE(dynamic_cast<const GameApplicationState*>(machine->CurrentState()), nullptr);
    // The flag sits on an object shared across the process, so it is cleared for tests that run
    // afterwards.
    LunvioSpace::LunvioManager::Sdk().initialized = false;
}
