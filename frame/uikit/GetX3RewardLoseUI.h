#pragma once

#include "frame/uikit/BaseRewardLoseUI.h"
#include "frame/uikit/UILevelScore.h"

// A reward lose screen: 100 coins, and 200 more after a rewarded video.
class GetX3RewardLoseUI : public BaseRewardLoseUI {
public:
    eng::Ref<UILevelScore> score;
    float scoreAnimationDelay = 1.0f;

    void Show() override;
    void OnRewardedAdShown() override;
    void OnRewardButtonClicked() override;

private:
    void CountUp(float value);
};
