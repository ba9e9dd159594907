/*
 * Chooses the scene to open after the main menu: the value given to Set once it was called,
 * otherwise the parsed environment variable, with the same range check for both.
 */
#include "frame/devtools/DeveloperStartScene.h"

#include <cstdlib>

#include "engine/core/SceneManager.h"

std::optional<int> DeveloperStartScene::Parse(std::string_view text) {
    // Six digits give 999999 at most, so value cannot overflow.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> DeveloperStartScene::Requested() {
    std::optional<int> scene = _scene;
    if (!_overridden) {
        const char* text = std::getenv(ENVIRONMENT);
        scene = text ? Parse(text) : std::nullopt;
    }
    // With 5 registered scenes, only 2, 3 and 4 pass.
    if (!scene || *scene <= MAIN_MENU_SCENE || *scene >= eng::SceneManager::SceneCountInBuildSettings())
        return std::nullopt;
    return scene;
}

void DeveloperStartScene::Set(std::optional<int> scene) {
    _overridden = true;
    _scene = scene;
}

void DeveloperStartScene::Reset() {
    _overridden = false;
    _scene.reset();
}
