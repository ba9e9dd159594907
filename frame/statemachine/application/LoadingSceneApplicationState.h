#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "frame/statemachine/IPayloadState.h"

class ApplicationStateMachine;
class SceneLoader;

// Loads the build scene given as payload, then enters GameApplicationState.
class LoadingSceneApplicationState : public Nordvik::StateMachine::IPayloadState<int> {
public:
    LoadingSceneApplicationState(std::weak_ptr<ApplicationStateMachine> applicationStateMachine,
                                 std::shared_ptr<SceneLoader> sceneLoader);
    static std::shared_ptr<LoadingSceneApplicationState> Create(eng::Container& container);

    // Starts the load and returns at once; ignored while a load is still running.
    void Enter(int data) override;
    void Exit() override {}

    // True from the start of a load until it has ended.
    bool IsLoading() const { return _isLoading; }

private:
    eng::Task<> LoadScene(int sceneId);

    // Weak: the machine owns this state.
    std::weak_ptr<ApplicationStateMachine> _applicationStateMachine;
    std::shared_ptr<SceneLoader> _sceneLoader;
    bool _isLoading = false;
};
