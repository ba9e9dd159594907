#pragma once

#include "frame/uikit/UILevelScore.h"
#include "frame/uikit/WinUI.h"

// A win screen that counts up a score of 100 and pays it.
class GetRewardWinUI : public WinUI {
public:
    eng::Ref<UILevelScore> score;
    float scoreAnimationDelay = 1.0f;

    void Show() override;
};
