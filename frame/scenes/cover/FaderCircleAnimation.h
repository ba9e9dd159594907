/*
 * Describes a cover made of several images, each with its own scales, durations and easing, plus a
 * logo. Show and Hide take a callback, while the immediate variants take none.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "frame/scenes/BaseSceneFaderAnimation.h"

namespace Nordvik::SceneFader {

// Images that scale and fade in together over the screen, and out again.
class FaderCircleAnimation : public BaseSceneFaderAnimation {
public:
    // One animated image.
    struct AnimationData {
        eng::Ref<eng::Image> image;
        float showScaleSize = 1.0f;
        float hideScaleSize = 0.0f;
        // Scaling and fading are timed separately in each direction, so an image can finish one
        // before the other.
        float showScaleDuration = 0.5f;
        float hideScaleDuration = 0.5f;
        float showFadeDuration = 0.5f;
        float hideFadeDuration = 0.5f;
        bool showFadeOut = false;
        eng::Ease scaleEase = eng::Ease::OutQuad;
        eng::Ease fadeEase = eng::Ease::OutQuad;
    };

    std::vector<AnimationData> animationItems;
    eng::Ref<eng::Image> logo;
    // Kept as a member, so a later call can reach a sequence stored by an earlier one.
    eng::SequencePtr animationSequence;

    void Hide(std::function<void()> callback) override;
    void HideImmediately() override;
    void Show(std::function<void()> callback) override;
    void ShowImmediately() override;

private:
    void RestartSequence();
};

}  // namespace Nordvik::SceneFader
