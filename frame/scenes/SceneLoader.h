#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/event/Action.h"

namespace Nordvik::SceneFader {
class SceneFaderController;
}
using Nordvik::SceneFader::SceneFaderController;

// Loads one build scene at a time behind the transition cover.
class SceneLoader {
public:
    // The load completed and CurrentScene holds the new build index.
    eng::Action<> OnLevelLoaded;
    // The cover has closed; the load is about to start.
    eng::Action<> OnLevelStartLoading;

    explicit SceneLoader(SceneFaderController* sceneFaderController);
    static std::shared_ptr<SceneLoader> Create(eng::Container& container);

    // Build index of the scene the last load completed; 0 until then.
    int CurrentScene() const { return _currentScene; }

    // Covers the screen, loads `sceneId` alone, uncovers; completes without waiting for the cover to open.
    eng::Task<> LoadScene(int sceneId);
    eng::Task<> UnloadScenes();
    void Initialize();

private:
    int _currentScene = 0;
    int levelsCount = 0;
    eng::Ref<SceneFaderController> _sceneFaderController;
};
