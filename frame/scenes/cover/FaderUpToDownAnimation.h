#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "frame/scenes/BaseSceneFaderAnimation.h"

namespace Nordvik::SceneFader {

// A curtain that comes down from the top and leaves through the bottom, as two panels.
class FaderUpToDownAnimation : public BaseSceneFaderAnimation {
public:
    eng::Ref<eng::RectTransform> upImage;
    eng::Ref<eng::RectTransform> downImage;
    float animationTime = 1.0f;
    float upImageStartY = 0.0f;
    float downImageStartY = 0.0f;
    float upImageTargetY = 0.0f;
    float downImageTargetY = 0.0f;

    void Awake() override;
    void Hide(std::function<void()> callback) override;
    void HideImmediately() override;
    void Show(std::function<void()> callback) override;
    void ShowImmediately() override;

private:
    eng::Routine ShowAnimation(std::function<void()> callback);
    eng::Routine HideAnimation(std::function<void()> callback);
};

}  // namespace Nordvik::SceneFader
