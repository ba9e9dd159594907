/*
 * Offers a reward first and a way to decline after a delay. Init wires the two buttons, Show
 * resets them and starts the delay, and OnRewardedAdShown replaces both with the continue button.
 */
#include "frame/uikit/BaseRewardWinUI.h"

#include "engine/core/GameObject.h"

void BaseRewardWinUI::Init() {
    WinUI::Init();
    if (rewardButton)
        rewardButton->OnClick.AddListener(eng::Delegate<>(this, &BaseRewardWinUI::OnRewardButtonClicked));
    if (noThanksButton)
        noThanksButton->OnClick.AddListener(eng::Delegate<>(this, &BaseRewardWinUI::NoThanksButtonClicked));
}

void BaseRewardWinUI::Show() {
    WinUI::Show();
    if (rewardButton) {
        // Undoes the disabling done by Hide, so the button works when the screen is shown again.
        rewardButton->Interactable = true;
        rewardButton->GetGameObject().SetActive(true);
    }
    if (noThanksButton) noThanksButton->GetGameObject().SetActive(false);
    if (continueButton) continueButton->GetGameObject().SetActive(false);
    // The handle is kept so that OnRewardedAdShown can cancel the reveal.
    noThanksButtonCoroutineItem = StartRoutine(RevealNoThanks());
}

eng::Routine BaseRewardWinUI::RevealNoThanks() {
    co_yield eng::WaitForSeconds{noThanksButtonShowDelay};
    if (noThanksButton) noThanksButton->GetGameObject().SetActive(true);
}

void BaseRewardWinUI::Hide() {
    WinUI::Hide();
    if (rewardButton) rewardButton->Interactable = false;
}

void BaseRewardWinUI::NoThanksButtonClicked() {
    // Declining takes the same path as pressing continue, whose own button is hidden at this
    // stage.
    OnContinueButtonClicked();
}

void BaseRewardWinUI::OnRewardedAdShown() {
    if (continueButton) continueButton->GetGameObject().SetActive(true);
    if (rewardButton) rewardButton->GetGameObject().SetActive(false);
    // Stops a pending reveal; otherwise the decline button hidden below would come back when the
    // delay ran out.
    StopRoutine(noThanksButtonCoroutineItem);
    if (noThanksButton) noThanksButton->GetGameObject().SetActive(false);
}
