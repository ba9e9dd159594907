#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/popups/PopUp.h"
#include "services/ads/RewardedButton.h"

// The revive offer: a five-second countdown and a button that revives the hero for a rewarded video.
class LastChanceToContinuePopUp : public PopUp {
public:
    static constexpr float SECONDS_TO_REVIEW = 5.0f;

    eng::Ref<eng::Image> _progressBarImage;
    eng::Ref<eng::Label> _timeLeftToThinkLabel;
    eng::Ref<RewardedButton> _reviewButton;
    bool _isTimerWorking = false;
    float _timePassed = SECONDS_TO_REVIEW;  // seconds left
    eng::Event<> OnReviewClickTriggered;
    eng::Event<> OnTimeIsUp;
    eng::SequencePtr _reviewButtonSequence;
    bool _isButtonsBlocked = false;

    void Initialize();
    void UpdateProgressBar();
    void HandleClickOnReviewButton();
    void HandleTimeIsUp() { OnTimeIsUp.Invoke(); }

    void StopTheTimerForVideo() { _isTimerWorking = false; }
    void ResumeTheTimer() { _isTimerWorking = true; }
    void LaunchBackwardsTimer() { _isTimerWorking = true; }
    void StopButtonsDetectingDuringVideoShow() { _isButtonsBlocked = true; }
    void RemoveButtonsDetectingBlock() { _isButtonsBlocked = false; }

protected:
    // The countdown runs on the frame time, which the level's pause does not stop.
    void Update() override;
};
