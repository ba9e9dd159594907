/*
 * Starts a score count of 100 when shown and another of 200 after the video, both through CountUp.
 */
#include "frame/uikit/GetX3RewardLoseUI.h"

#include "frame/logging/Taptic.h"

void GetX3RewardLoseUI::Show() {
    BaseRewardLoseUI::Show();
    CountUp(100.0f);
}

void GetX3RewardLoseUI::OnRewardedAdShown() {
    BaseRewardLoseUI::OnRewardedAdShown();
    CountUp(200.0f);
}

void GetX3RewardLoseUI::OnRewardButtonClicked() {
    Taptic::Selection();
}

void GetX3RewardLoseUI::CountUp(float value) {
    if (!score) return;
    score->StartRoutine(score->AnimationCoroutine(scoreAnimationDelay));
    // The routine reads the score after its delay, so this is the value it counts to.
    score->SetScore(value);
}
