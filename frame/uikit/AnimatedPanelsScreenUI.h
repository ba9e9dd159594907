#pragma once

#include <vector>

#include "frame/uikit/BaseCanvasGroupUI.h"
#include "frame/widgets/UIElementAppearData.h"

// A fading screen whose panels scale in one after another.
class AnimatedPanelsScreenUI : public BaseCanvasGroupUI {
public:
    std::vector<UIElementAppearData> panels;

    void Show() override;
    void Hide() override;
    void HideInstant() override;
    void KillElementsTweens();

private:
    eng::Routine AppearCoroutine();
};
