/*
 * Hands control to the progress controller on entry, with no scene choice of its own.
 */
#include "frame/statemachine/application/StartupApplicationState.h"

#include "frame/progress/GameProgressController.h"

StartupApplicationState::StartupApplicationState(std::shared_ptr<GameProgressController> progressController)
    : _progressController(std::move(progressController)) {}

std::shared_ptr<StartupApplicationState> StartupApplicationState::Create(eng::Container& container) {
    // The controller is resolved when the state is built, so it must be resolvable before the
    // machine's Initialize.
    return std::make_shared<StartupApplicationState>(container.Resolve<GameProgressController>());
}

void StartupApplicationState::Enter() {
    _progressController->ToCurrentLevel();
}
