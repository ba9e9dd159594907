#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "frame/scenes/SceneType.h"

class ApplicationStateMachine;

// Opens the main menu or the game scene by name.
class CustomSceneController {
public:
    explicit CustomSceneController(std::shared_ptr<ApplicationStateMachine> applicationStateMachine);
    static std::shared_ptr<CustomSceneController> Create(eng::Container& container);

    void OpenScene(SceneType type);

private:
    std::shared_ptr<ApplicationStateMachine> _applicationStateMachine;
};
