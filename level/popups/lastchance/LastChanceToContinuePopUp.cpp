/*
 * Counts down from SECONDS_TO_REVIEW on the frame time and reports through events either a press
 * of the button or the end of the time. Initialize refills the time and starts the clock. An
 * accepted press stops it, and it stands still until ResumeTheTimer, LaunchBackwardsTimer or
 * another Initialize.
 */
#include "level/popups/lastchance/LastChanceToContinuePopUp.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void LastChanceToContinuePopUp::Initialize() {
    StopTheTimerForVideo();
    RemoveButtonsDetectingBlock();
    _timePassed = SECONDS_TO_REVIEW;
    if (_reviewButton)
        _reviewButton->Initialize(
            eng::Delegate<>(this, &LastChanceToContinuePopUp::HandleClickOnReviewButton));
    LaunchBackwardsTimer();
}

void LastChanceToContinuePopUp::Update() {
    if (!_isTimerWorking) return;
    _timePassed -= eng::Time::DeltaTime();
    if (_timePassed <= 0.0f) {
        // Clamped before the last redraw, so label and bar end on exactly zero. The flag drops
        // before the event, so a listener that restarts the timer is not overruled.
        _timePassed = 0.0f;
        UpdateProgressBar();
        _isTimerWorking = false;
        HandleTimeIsUp();
        return;
    }
    UpdateProgressBar();
}

void LastChanceToContinuePopUp::UpdateProgressBar() {
    // Rounded down: 4.9 seconds left reads "4", and the last second reads "0".
    if (_timeLeftToThinkLabel)
        _timeLeftToThinkLabel->SetText(std::to_string(static_cast<int>(std::floor(_timePassed))));
    if (_progressBarImage) _progressBarImage->SetFillAmount(_timePassed / SECONDS_TO_REVIEW);
}

void LastChanceToContinuePopUp::HandleClickOnReviewButton() {
    if (_isButtonsBlocked) return;
    StopTheTimerForVideo();
    OnReviewClickTriggered.Invoke();
    if (!_reviewButton) return;
    // A quick second press drops the running pulse and starts again from full size.
    if (_reviewButtonSequence) _reviewButtonSequence->Kill(false);
    eng::Transform& button = _reviewButton->GetTransform();
    button.SetLocalScale(glm::vec3(1.0f));
    _reviewButtonSequence = eng::Tweens::NewSequence();
    _reviewButtonSequence->Append(eng::TransformTweens::Scale(button, 1.1f, 0.1f));
    _reviewButtonSequence->Append(eng::TransformTweens::Scale(button, 1.0f, 0.1f));
}
