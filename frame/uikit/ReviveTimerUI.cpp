/*
 * Runs the revive countdown as a routine that drives the number and the bar; StartTimer stops an
 * earlier run first, so two never write to them together.
 */
#include "frame/uikit/ReviveTimerUI.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "frame/uikit/UILevelScore.h"

void ReviveTimerUI::StartTimer() {
    StopTimer();
    timerRoutine = StartRoutine(Countdown());
}

void ReviveTimerUI::StopTimer() {
    if (timerRoutine.IsValid()) StopRoutine(timerRoutine);
}

void ReviveTimerUI::SetTimerText(float remaimingTime) {
    if (timerText) timerText->SetText(UILevelScore::FormatNumber(remaimingTime, "G"));
}

void ReviveTimerUI::ShakeTimerText() {
    if (timerText) eng::TransformTweens::ShakeScale(timerText->GetTransform(), 0.5f, 0.5f, 10, 0.0f, true);
}

void ReviveTimerUI::FillTimerBar(float endValue, float duration) {
    if (!timerBar) return;
    if (duration > 0.0f) {
        eng::UiTweens::FillAmount(*timerBar, endValue, duration)->SetEase(eng::Ease::Linear);
    } else {
        // With no duration the fill jumps, which lets the countdown begin from a full bar.
        timerBar->SetFillAmount(endValue);
    }
}

eng::Routine ReviveTimerUI::Countdown() {
    float remaining = reviveSeconds;
    SetTimerText(remaining);
    FillTimerBar(1.0f, 0.0f);
    co_yield eng::WaitForSeconds{0.5f};
    // A reviveSeconds of 0 skips the loop, and with it the division below.
    while (remaining > 0.0f) {
        remaining -= 1.0f;
        // The bar gets the value due at the end of the coming second and glides there while the
        // number waits. From 10 seconds the first step aims at 0.9, and the text turns to 9 when
        // it arrives.
        FillTimerBar(remaining / reviveSeconds, 1.0f);
        co_yield eng::WaitForSeconds{1.0f};
        SetTimerText(remaining);
        ShakeTimerText();
    }
}
