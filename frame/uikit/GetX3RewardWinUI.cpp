/*
 * Runs the score count twice through CountUp, with 100 on showing and with 200 once the video was
 * shown.
 */
#include "frame/uikit/GetX3RewardWinUI.h"

#include "frame/logging/Taptic.h"

void GetX3RewardWinUI::Show() {
    BaseRewardWinUI::Show();
    CountUp(100.0f);
}

void GetX3RewardWinUI::OnRewardedAdShown() {
    BaseRewardWinUI::OnRewardedAdShown();
    CountUp(200.0f);
}

void GetX3RewardWinUI::OnRewardButtonClicked() {
    Taptic::Selection();
}

void GetX3RewardWinUI::CountUp(float value) {
    if (!score) return;
    score->StartRoutine(score->AnimationCoroutine(scoreAnimationDelay));
    // Can follow the start of the routine, which reads the score only after its delay.
    score->SetScore(value);
}
