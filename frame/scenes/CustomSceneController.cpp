/*
 * Turns a scene type into a number and enters the loading state with it; the application state
 * machine does the rest.
 */
#include "frame/scenes/CustomSceneController.h"

#include "engine/core/Log.h"
#include "frame/statemachine/application/ApplicationStateMachine.h"
#include "frame/statemachine/application/LoadingSceneApplicationState.h"

CustomSceneController::CustomSceneController(std::shared_ptr<ApplicationStateMachine> applicationStateMachine)
    : _applicationStateMachine(std::move(applicationStateMachine)) {}

// Factory for the container, which must be able to resolve the state machine.
std::shared_ptr<CustomSceneController> CustomSceneController::Create(eng::Container& container) {
    return std::make_shared<CustomSceneController>(container.Resolve<ApplicationStateMachine>());
}

void CustomSceneController::OpenScene(SceneType type) {
    switch (type) {
        case SceneType::MainMenu:
            // The template arguments name the state and its argument type; the menu passes 1, the
            // game scene 2.
            _applicationStateMachine->Enter<LoadingSceneApplicationState, int>(1);
            break;
        case SceneType::GameScene:
            _applicationStateMachine->Enter<LoadingSceneApplicationState, int>(2);
            break;
        // An unknown type is only logged, so the current state stays active.
        default:
            eng::Log::Error("[###] ERROR! Unknown scene type try to open. Abort scene opening...");
            break;
    }
}
