#pragma once

#include "frame/uikit/BaseRewardLoseUI.h"
#include "frame/uikit/ReviveTimerUI.h"

// A lose screen that offers a revive for a video while a countdown runs.
class ReviveLoseUI : public BaseRewardLoseUI {
public:
    eng::Ref<ReviveTimerUI> reviveTimerUI;

    void Show() override;
    void OnRestartButtonClicked() override;
    void OnNoThanksButtonClicked() override;
    void OnRewardedAdShown() override;
    void OnRewardButtonClicked() override;
};
