/*
 * Runs one scene load at a time as a coroutine and moves the machine on when it succeeds. Enter
 * starts LoadScene and does not wait for it; _isLoading links the two, turning away requests made
 * meanwhile. A failed load leaves the machine in this state, ready for another request.
 */
#include "frame/statemachine/application/LoadingSceneApplicationState.h"

#include <string>

#include "engine/core/Log.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/statemachine/application/ApplicationStateMachine.h"
#include "frame/statemachine/application/GameApplicationState.h"

LoadingSceneApplicationState::LoadingSceneApplicationState(
    std::weak_ptr<ApplicationStateMachine> applicationStateMachine, std::shared_ptr<SceneLoader> sceneLoader)
    : _applicationStateMachine(std::move(applicationStateMachine)), _sceneLoader(std::move(sceneLoader)) {}

std::shared_ptr<LoadingSceneApplicationState> LoadingSceneApplicationState::Create(
    eng::Container& container) {
    return std::make_shared<LoadingSceneApplicationState>(container.Resolve<ApplicationStateMachine>(),
                                                          container.Resolve<SceneLoader>());
}

void LoadingSceneApplicationState::Enter(int data) {
    // A second request while a load runs would start a second load over the first one.
    if (_isLoading) {
        eng::Log::Warning("[###] A scene load is already running, scene " + std::to_string(data) +
                          " is not opened");
        return;
    }
    // Nothing awaits this task, so the rest of the load runs detached from the caller.
    LoadScene(data).Forget();
}

eng::Task<> LoadingSceneApplicationState::LoadScene(int sceneId) {
    _isLoading = true;
    eng::Log::Info("[###] Loading scene " + std::to_string(sceneId));
    try {
        co_await _sceneLoader->LoadScene(sceneId);
    } catch (...) {
        // Without this reset, one failed load would make Enter refuse every later scene.
        _isLoading = false;
        throw;
    }
    _isLoading = false;
    eng::Log::Info("[###] Scene " + std::to_string(sceneId) + " loaded");
    // The machine may have been destroyed during the load; then there is nothing to enter.
    if (auto machine = _applicationStateMachine.lock()) {
        machine->Enter<GameApplicationState>();
    }
}
