#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "frame/scenes/BaseSceneFaderAnimation.h"

namespace Nordvik::SceneFader {

// Logos that pop up one after another until they cover the screen, and shrink away again.
class FaderLogosScaleAnimation : public BaseSceneFaderAnimation {
public:
    std::vector<eng::Ref<eng::Transform>> items;
    float itemAppearTime = 1.0f;
    float itemHideTime = 1.0f;
    float itemAnimationDelay = 0.1f;
    eng::Ease itemAnimationEase = eng::Ease::InOutCubic;

    void Hide(std::function<void()> callback) override;
    void HideImmediately() override;
    void Show(std::function<void()> callback) override;
    void ShowImmediately() override;

private:
    eng::Routine AnimateAllItemsScale(float targetScale, float time, std::function<void()> callback);
    void SetAllItemsScale(float targetScale);
};

}  // namespace Nordvik::SceneFader
