#include "frame/uikit/GetRewardWinUI.h"

void GetRewardWinUI::Show() {
    WinUI::Show();
    if (!score) return;
    // The routine reads the score after its delay, so the value set next is what it counts to.
    score->StartRoutine(score->AnimationCoroutine(scoreAnimationDelay));
    score->SetScore(100.0f);
}
