/*
 * Declares the black cover's animation, whose references must be filled in before Show or Hide
 * runs, since both use them unchecked.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/scenes/BaseSceneFaderAnimation.h"

namespace Nordvik::SceneFader {

// A black screen that fades in with a spinning circle and a dotted "Loading" text.
class FaderBlackScreenAnimation : public BaseSceneFaderAnimation {
public:
    // Seconds for the fade, used in both directions.
    float fadeTime = 0.5f;
    eng::Ease fadeEase = eng::Ease::Linear;
    eng::Ref<eng::CanvasGroup> content;
    eng::Ref<eng::Image> circle;
    eng::Ref<eng::Label> loadingText;
    // The text without dots; it is combined with the scaled game time whenever the label is
    // refreshed.
    std::string loadingTextStr = "Loading";
    float dotsSpeed = 1.0f;
    float circleRotateTime = 5.0f;
    // Kept from Show so that Hide can end the endless spin.
    eng::TweenPtr rotateCircleTween;

    void Hide(std::function<void()> callback) override;
    void HideImmediately() override;
    void Show(std::function<void()> callback) override;
    void ShowImmediately() override;

private:
    void LoadingText();
};

}  // namespace Nordvik::SceneFader
