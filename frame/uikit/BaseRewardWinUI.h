#pragma once

#include "engine/async/Routine.h"
#include "frame/uikit/WinUI.h"

// A win screen that offers a reward button first, a no-thanks button after a delay, and its continue
// button only after a rewarded video.
class BaseRewardWinUI : public WinUI {
public:
    eng::Ref<eng::Button> rewardButton;
    eng::Ref<eng::Button> noThanksButton;
    float noThanksButtonShowDelay = 4.0f;
    eng::RoutineHandle noThanksButtonCoroutineItem;

    void Init() override;
    void Show() override;
    void Hide() override;
    virtual void NoThanksButtonClicked();
    virtual void OnRewardedAdShown();
    virtual void OnRewardButtonClicked() = 0;

private:
    eng::Routine RevealNoThanks();
};
