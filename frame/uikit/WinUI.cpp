/*
 * Runs the win screen, enabling the continue button in Show and disabling it in Hide, and plays
 * effects if the particle header is present at compile time.
 */
#include "frame/uikit/WinUI.h"

#if __has_include("engine/anim/ParticleSystem.h")
#include "engine/anim/ParticleSystem.h"
#define WW_WIN_EFFECTS 1
#endif
#include "frame/logging/Taptic.h"
#include "frame/progress/GameProgressController.h"

void WinUI::Init() {
    BaseCanvasGroupUI::Init();
    if (continueButton)
        continueButton->OnClick.AddListener(eng::Delegate<>(this, &WinUI::OnContinueButtonClicked));
}

void WinUI::Show() {
    AnimatedPanelsScreenUI::Show();
    if (continueButton) continueButton->Interactable = true;
#ifdef WW_WIN_EFFECTS
    for (auto& effect : effects)
        if (effect) effect->Play();
#endif
}

void WinUI::Hide() {
    AnimatedPanelsScreenUI::Hide();
    if (continueButton) continueButton->Interactable = false;
}

// Hides first, which disables the button, so a further click should not advance the level twice.
void WinUI::OnContinueButtonClicked() {
    Taptic::Selection();
    Hide();
    if (_progressController) _progressController->NextLevel();
}
