#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"

namespace SaveLoadSystem {
class ISaveLoadSystem;
}
class ApplicationStateMachine;
class GameProgressController;
class GameResourcesController;
class GameSaveDataHelper;
class CustomSceneController;
class MenuUI;
namespace Nordvik::Perfomance {
class AdaptivePerformanceController;
}

// The boot scene's entry: brings the services up in order, then opens the main menu.
class BootLoader : public eng::IInitializable {
public:
    BootLoader(std::shared_ptr<ApplicationStateMachine> applicationStateMachine,
               std::shared_ptr<GameProgressController> progressController,
               std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> sls,
               std::shared_ptr<GameResourcesController> resourcesController,
               std::shared_ptr<GameSaveDataHelper> gameSaveDataHelper, MenuUI* menuUI,
               Nordvik::Perfomance::AdaptivePerformanceController* performanceController,
               std::shared_ptr<CustomSceneController> sceneController);
    static std::shared_ptr<BootLoader> Create(eng::Container& container);

    // Starts the start-up sequence and lets it run on.
    void Initialize() override;

    eng::Task<> LaunchProjectStartLogic();
    // Each completes in the first frame that finds its service ready (tested once a frame).
    eng::Task<> LoadAnalytics_CustomProvider();
    eng::Task<> LoadAnalytics_Lunvio();

private:
    // Runs one step, logged; a failing step is logged and the sequence goes on with the next one,
    // so a broken service cannot leave the player on a closed cover.
    // Runs one step; a failure is logged and its line returned (empty when the step succeeded).
    static std::string RunStep(const char* step, const std::function<void()>& action);
    static eng::Task<> RunStepAsync(const char* step, std::function<eng::Task<>()> action);

    std::shared_ptr<ApplicationStateMachine> _applicationStateMachine;
    std::shared_ptr<GameProgressController> _progressController;
    std::shared_ptr<GameResourcesController> _resourcesController;
    std::shared_ptr<GameSaveDataHelper> _gameSaveDataHelper;
    std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> _sls;
    eng::Ref<MenuUI> _menuUI;
    eng::Ref<Nordvik::Perfomance::AdaptivePerformanceController> _performanceController;
    std::shared_ptr<CustomSceneController> _sceneController;
};
