/*
 * Maps a one-based level number to a hint and plays it, while a touch event subscribed between
 * enable and disable stops the hint at the remembered index.
 */
#include "frame/uikit/hints/TutorialController.h"

#include "frame/input/InputSystem.h"

void TutorialController::OnEnable() {
    if (_inputSystem) _inputSystem->OnTouch += eng::Delegate<>(this, &TutorialController::HideTutorial);
}

void TutorialController::OnDisable() {
    if (_inputSystem) _inputSystem->OnTouch -= eng::Delegate<>(this, &TutorialController::HideTutorial);
}

void TutorialController::Start() {
    for (auto& item : _tutorialItems)
        if (item) item->Stop();
}

void TutorialController::ShowTutorial(int levelNumber) {
    // Level 1 is item 0. A number outside the list returns before the index changes, so a touch
    // still stops the earlier hint.
    const int i = levelNumber - 1;
    if (i < 0 || i >= static_cast<int>(_tutorialItems.size())) return;
    _currentTutorialNumber = i;
    if (_tutorialItems[i]) _tutorialItems[i]->Play();
}

void TutorialController::HideTutorial() {
    if (_tutorialItems.empty()) return;
    if (auto& item = _tutorialItems[_currentTutorialNumber]; item) item->Stop();
}
