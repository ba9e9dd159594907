/*
 * Starts the countdown when the screen is shown and stops it when the player declines or the video
 * was shown.
 */
#include "frame/uikit/ReviveLoseUI.h"

#include "frame/logging/Taptic.h"

void ReviveLoseUI::Show() {
    BaseRewardLoseUI::Show();
    if (reviveTimerUI) reviveTimerUI->StartTimer();
}

void ReviveLoseUI::OnRestartButtonClicked() {
    // After a video the player is revived: this only closes the screen.
    Taptic::Selection();
    Hide();
}

void ReviveLoseUI::OnNoThanksButtonClicked() {
    // Named by class because the override here only closes the screen, while declining has to
    // replay the level.
    LoseUI::OnRestartButtonClicked();
    if (reviveTimerUI) reviveTimerUI->StopTimer();
}

void ReviveLoseUI::OnRewardedAdShown() {
    BaseRewardLoseUI::OnRewardedAdShown();
    if (reviveTimerUI) reviveTimerUI->StopTimer();
}

void ReviveLoseUI::OnRewardButtonClicked() {
    Taptic::Selection();
}
