/*
 * Changes scenes behind the cover in a fixed order: close the cover, wait until it is shut,
 * announce the start, load, record the new index, announce the end, open the cover. The index is
 * stored before the last announcement so that listeners already read the new one.
 */
#include "frame/scenes/SceneLoader.h"

#include "engine/async/TaskWaits.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"
#include "frame/scenes/SceneFaderController.h"

SceneLoader::SceneLoader(SceneFaderController* sceneFaderController)
    : _sceneFaderController(sceneFaderController) {}

std::shared_ptr<SceneLoader> SceneLoader::Create(eng::Container& container) {
    return std::make_shared<SceneLoader>(container.Resolve<SceneFaderController>().get());
}

eng::Task<> SceneLoader::LoadScene(int sceneId) {
    // An already closed cover ignores this, so the first load after start-up is not animated closed again.
    _sceneFaderController->Show(nullptr);
    // Polls the state instead of passing a callback, because Show drops its callback when the
    // cover is already closed.
    co_await eng::WaitUntil([this] { return _sceneFaderController->Shown(); });
    OnLevelStartLoading.Invoke();
    co_await *eng::SceneManager::LoadSceneAsync(sceneId);
    _currentScene = sceneId;
    OnLevelLoaded.Invoke();
    _sceneFaderController->Hide(nullptr);
}

eng::Task<> SceneLoader::UnloadScenes() {
    int counter = 0;
    while (counter < eng::SceneManager::SceneCount()) {
        co_await *eng::SceneManager::UnloadSceneAsync(eng::SceneManager::GetSceneAt(0).GetBuildIndex());
        ++counter;
    }
}

void SceneLoader::Initialize() {
    levelsCount = eng::SceneManager::SceneCountInBuildSettings() - 1;
}
