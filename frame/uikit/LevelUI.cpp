/*
 * Follows the scene loader's events while enabled: the restart button goes off when a level starts
 * loading and comes back on, with fresh level text, once it has loaded. A restart click passes the
 * request to the progress controller.
 */
#include "frame/uikit/LevelUI.h"

#include "frame/logging/Taptic.h"
#include "frame/progress/GameProgressController.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/uikit/TextFormat.h"

void LevelUI::OnEnable() {
    if (!_sceneLoader) return;
    _sceneLoader->OnLevelLoaded += eng::Delegate<>(this, &LevelUI::OnLevelLoaded);
    _sceneLoader->OnLevelStartLoading += eng::Delegate<>(this, &LevelUI::OnLevelStartLoading);
}

void LevelUI::OnDisable() {
    if (!_sceneLoader) return;
    // The delegate is built anew, so it has to name the same object and method as in OnEnable.
    _sceneLoader->OnLevelLoaded -= eng::Delegate<>(this, &LevelUI::OnLevelLoaded);
    _sceneLoader->OnLevelStartLoading -= eng::Delegate<>(this, &LevelUI::OnLevelStartLoading);
}

// Leaves the level text alone; that is written by SetLevel, which runs when a level has loaded.
void LevelUI::Init() {
    if (hideOnInit) HideInstant();
    if (restartButton)
        restartButton->OnClick.AddListener(eng::Delegate<>(this, &LevelUI::OnRestartButtonClicked));
}

void LevelUI::SetLevel() {
    if (levelText && _progressController) {
        // With the default format, level 3 gives "Level 3".
        levelText->SetText(
            TextFormat::Format(levelFormat, {std::to_string(_progressController->CurrentLevel())}));
    }
}

void LevelUI::OnLevelStartLoading() {
    if (restartButton) restartButton->Interactable = false;
}

void LevelUI::OnLevelLoaded() {
    if (restartButton) restartButton->Interactable = true;
    SetLevel();
}

void LevelUI::OnRestartButtonClicked() {
    if (_progressController) _progressController->ToCurrentLevel();
    Taptic::Selection();
}
