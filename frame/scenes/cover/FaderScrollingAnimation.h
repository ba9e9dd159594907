#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/scenes/BaseSceneFaderAnimation.h"

namespace Nordvik::SceneFader {

// A wide picture that fades in and scrolls slowly left under a spinning circle and a dotted
// "Loading" text.
class FaderScrollingAnimation : public BaseSceneFaderAnimation {
public:
    float fadeTime = 0.5f;
    eng::Ease fadeEase = eng::Ease::Linear;
    eng::Ref<eng::Image> fadeImage;
    eng::Ref<eng::Image> loadingCircle;
    eng::Ref<eng::CanvasGroup> loadingTextCanvas;
    eng::Ref<eng::Label> loadingText;
    std::string loadingTextStr = "Loading";
    float dotsSpeed = 1.0f;

    void Hide(std::function<void()> callback) override;
    void HideImmediately() override;
    void Show(std::function<void()> callback) override;
    void ShowImmediately() override;

private:
    void LoadingText();
};

}  // namespace Nordvik::SceneFader
