/*
 * Lets the restart button react only while the screen is shown, and answers a click by closing the
 * screen and replaying the current level.
 */
#include "frame/uikit/LoseUI.h"

#include "frame/logging/Taptic.h"
#include "frame/progress/GameProgressController.h"

void LoseUI::Init() {
    BaseCanvasGroupUI::Init();
    if (restartButton)
        restartButton->OnClick.AddListener(eng::Delegate<>(this, &LoseUI::OnRestartButtonClicked));
}

void LoseUI::Show() {
    AnimatedPanelsScreenUI::Show();
    if (restartButton) restartButton->Interactable = true;
}

void LoseUI::Hide() {
    AnimatedPanelsScreenUI::Hide();
    if (restartButton) restartButton->Interactable = false;
}

void LoseUI::OnRestartButtonClicked() {
    Taptic::Selection();
    // Comes before the level request, so the button is already off when loading is asked for.
    Hide();
    if (_progressController) _progressController->ToCurrentLevel();
}
