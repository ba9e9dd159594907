/*
 * Offers a reward first and a way to decline after a delay. Init wires the two buttons, Show
 * resets them and starts the delay, and OnRewardedAdShown replaces both with the restart button.
 */
#include "frame/uikit/BaseRewardLoseUI.h"

#include "engine/core/GameObject.h"

void BaseRewardLoseUI::Init() {
    LoseUI::Init();
    if (rewardButton)
        rewardButton->OnClick.AddListener(eng::Delegate<>(this, &BaseRewardLoseUI::OnRewardButtonClicked));
    if (noThanksButton)
        noThanksButton->OnClick.AddListener(
            eng::Delegate<>(this, &BaseRewardLoseUI::OnNoThanksButtonClicked));
}

void BaseRewardLoseUI::Show() {
    LoseUI::Show();
    if (rewardButton) {
        // Undoes the disabling done by Hide, so the button works when the screen is shown again.
        rewardButton->Interactable = true;
        rewardButton->GetGameObject().SetActive(true);
    }
    if (noThanksButton) noThanksButton->GetGameObject().SetActive(false);
    if (restartButton) restartButton->GetGameObject().SetActive(false);
    // The handle is kept so that OnRewardedAdShown can cancel the reveal.
    noThanksButtonCoroutineItem = StartRoutine(RevealNoThanks());
}

eng::Routine BaseRewardLoseUI::RevealNoThanks() {
    co_yield eng::WaitForSeconds{noThanksButtonShowDelay};
    if (noThanksButton) noThanksButton->GetGameObject().SetActive(true);
}

void BaseRewardLoseUI::Hide() {
    LoseUI::Hide();
    if (rewardButton) rewardButton->Interactable = false;
}

void BaseRewardLoseUI::OnNoThanksButtonClicked() {
    // Declining takes the same path as pressing restart, whose own button is hidden at this stage.
    OnRestartButtonClicked();
}

void BaseRewardLoseUI::OnRewardedAdShown() {
    if (restartButton) restartButton->GetGameObject().SetActive(true);
    if (rewardButton) rewardButton->GetGameObject().SetActive(false);
    // With a delay of 3 seconds and an ad shown after 1, the decline button would otherwise
    // reappear at 3.
    StopRoutine(noThanksButtonCoroutineItem);
    if (noThanksButton) noThanksButton->GetGameObject().SetActive(false);
}
