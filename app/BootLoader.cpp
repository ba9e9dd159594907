/*
 * Runs the start-up sequence as one coroutine: services first, then two waits, then the main menu.
 * Create gathers the dependencies from the container, Initialize launches the coroutine, and each
 * step passes through RunStep or RunStepAsync, which turn an exception into a log line. The order
 * is part of the contract, because the save must be loaded before the steps that work on it. Only
 * a failure of the last step is reported to the application as a failed start-up.
 */
#include "app/BootLoader.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "engine/async/TaskWaits.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "frame/logging/CustomLogger.h"
#include "frame/progress/GameProgressController.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/quality/AdaptivePerformanceController.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/ISaveLoadSystem.h"
#include "frame/scenes/CustomSceneController.h"
#include "frame/startup/MenuUI.h"
#include "frame/statemachine/application/ApplicationStateMachine.h"
#include "services/analytics/CustomAnalyticsProvider.h"
#include "services/lunvio/LunvioManager.h"

// The two raw pointers may be null; the steps that use them check, not this constructor.
BootLoader::BootLoader(std::shared_ptr<ApplicationStateMachine> applicationStateMachine,
                       std::shared_ptr<GameProgressController> progressController,
                       std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> sls,
                       std::shared_ptr<GameResourcesController> resourcesController,
                       std::shared_ptr<GameSaveDataHelper> gameSaveDataHelper, MenuUI* menuUI,
                       Nordvik::Perfomance::AdaptivePerformanceController* performanceController,
                       std::shared_ptr<CustomSceneController> sceneController)
    : _applicationStateMachine(std::move(applicationStateMachine)),
      _progressController(std::move(progressController)),
      _resourcesController(std::move(resourcesController)),
      _gameSaveDataHelper(std::move(gameSaveDataHelper)),
      _sls(std::move(sls)),
      _menuUI(menuUI),
      _performanceController(performanceController),
      _sceneController(std::move(sceneController)) {}

// Resolve is used for what the sequence cannot do without, TryResolve for the two scene objects
// that may be absent. Taking get() from the result leaves the loader with no share in their
// ownership.
std::shared_ptr<BootLoader> BootLoader::Create(eng::Container& container) {
    return std::make_shared<BootLoader>(
        container.Resolve<ApplicationStateMachine>(), container.Resolve<GameProgressController>(),
        container.Resolve<SaveLoadSystem::ISaveLoadSystem>(), container.Resolve<GameResourcesController>(),
        container.Resolve<GameSaveDataHelper>(), container.TryResolve<MenuUI>().get(),
        container.TryResolve<Nordvik::Perfomance::AdaptivePerformanceController>().get(),
        container.Resolve<CustomSceneController>());
}

// Nobody awaits the task, so no caller could catch an exception from it; the step wrappers have
// to. The coroutine keeps using this loader after Initialize returns, so the loader must live
// until the last step is done.
void BootLoader::Initialize() {
    LaunchProjectStartLogic().Forget();
}

// Steps 1 to 10 run at once, inside the boot scene's initialisation; the waits then go frame by frame.
eng::Task<> BootLoader::LaunchProjectStartLogic() {
    RunStep("1. Target frame rate 60", [] { eng::Application::SetTargetFrameRate(60); });
    // Has to come before step 3, which refuses to go on while the store has no data.
    RunStep("2. Save store", [this] { _sls->Initialize(); });
    RunStep("3. Save-data facade", [this] {
        // The throw ends only this step: RunStep logs it, the facade stays uninitialised and step
        // 4 still runs.
        if (_sls->Data() == nullptr) {
            throw std::logic_error("the game save is not loaded");
        }
        _gameSaveDataHelper->Initialize(_sls);
    });
    RunStep("4. Resources controller", [this] { _resourcesController->Initialize(); });
    RunStep("5. Progress controller", [this] { _progressController->Initialize(); });
    RunStep("6. Application state machine", [this] { _applicationStateMachine->Initialize(); });
    RunStep("7. Menu UI (the settings screen)", [this] {
        // Throwing turns a missing object into an ordinary logged failure. Calling through a null
        // pointer instead would not raise an exception that RunStep could catch.
        if (!_menuUI) throw std::logic_error("no menu UI");
        _menuUI->Initialize();
    });
    RunStep("8. Adaptive performance controller", [this] {
        if (!_performanceController) throw std::logic_error("no adaptive performance controller");
        _performanceController->Initialize();
    });
    // The validator received its configuration while the application bindings were made; it runs
    // here because the save has been through steps 2 and 3 by now.
    RunStep("9. Abilities validator",
            [] { AbilitiesValidatorController::Instance()->ValidatePlayerSaveData(); });
    RunStep("10. Analytics facade", [] { CustomAnalyticsProvider::Instance()->Initialize(); });
    eng::Task<> analyticsReady =
        RunStepAsync("11. Wait for the analytics facade", [this] { return LoadAnalytics_CustomProvider(); });
    // Step 12 begins only after this wait ends, through the ready flag or a logged exception.
    co_await analyticsReady;
    eng::Task<> studioSdkReady =
        RunStepAsync("12. Wait for the studio SDK", [this] { return LoadAnalytics_Lunvio(); });
    // The waits run one after the other. If the SDK became ready during the first one, its loop
    // ends at the first test without yielding a frame.
    co_await studioSdkReady;
    // Without the main menu there is no game: a failure here fails the start-up.
    const std::string menuFailure =
        RunStep("13. Open the main menu", [this] { _sceneController->OpenScene(SceneType::MainMenu); });
    // RunStep has already logged this text, so it is only handed on here.
    if (!menuFailure.empty()) eng::Application::Current().FailStartup(menuFailure);
    co_return;
}

eng::Task<> BootLoader::LoadAnalytics_CustomProvider() {
    while (!CustomAnalyticsProvider::Instance()->Initialized) {
        eng::Task<> frame = eng::Yield();
        co_await frame;
    }
}

eng::Task<> BootLoader::LoadAnalytics_Lunvio() {
    // The flag is tested before the first yield and read afresh on each pass, so the loop sees a
    // change made between frames.
    while (!LunvioSpace::LunvioManager::Sdk().initialized) {
        eng::Task<> frame = eng::Yield();
        co_await frame;
    }
}

// Returns the failure text as well as logging it, so a caller can treat one step as fatal. With
// step 7 and no menu UI the text is "Start-up step 7. Menu UI (the settings screen) failed: no
// menu UI".
std::string BootLoader::RunStep(const char* step, const std::function<void()>& action) {
    // Logged before the action runs, so a step that hangs or crashes is the last one named in the
    // log.
    eng::Log::Info(std::string("[###] Start-up step ") + step);
    std::string failure;
    try {
        action();
    } catch (const std::exception& error) {
        failure = std::string("Start-up step ") + step + " failed: " + error.what();
    } catch (...) {
        failure = std::string("Start-up step ") + step + " failed";
    }
    if (!failure.empty()) CustomLogger::LogError(failure);
    return failure;
}

// The action is taken by value because the coroutine can outlive the caller's temporary. The step
// text is only a pointer, so it must stay valid across the waits, as a string literal does.
eng::Task<> BootLoader::RunStepAsync(const char* step, std::function<eng::Task<>()> action) {
    eng::Log::Info(std::string("[###] Start-up step ") + step);
    try {
        // Awaiting inside the try block brings exceptions from the awaited task to these handlers;
        // returning the task unawaited would let them escape.
        co_await action();
    } catch (const std::exception& error) {
        CustomLogger::LogError(std::string("Start-up step ") + step + " failed: " + error.what());
    } catch (...) {
        CustomLogger::LogError(std::string("Start-up step ") + step + " failed");
    }
}
