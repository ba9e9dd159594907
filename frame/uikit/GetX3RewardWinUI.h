#pragma once

#include "frame/uikit/BaseRewardWinUI.h"
#include "frame/uikit/UILevelScore.h"

// A reward win screen: 100 coins, and 200 more after a rewarded video.
class GetX3RewardWinUI : public BaseRewardWinUI {
public:
    eng::Ref<UILevelScore> score;
    float scoreAnimationDelay = 1.0f;

    void Show() override;
    void OnRewardedAdShown() override;
    void OnRewardButtonClicked() override;

private:
    void CountUp(float value);
};
