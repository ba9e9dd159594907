#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "frame/widgets/BasicButton.h"
#include "level/popups/UIElementsShowBatchData.h"

// A modal screen: a content container that scales in and out over an optional shade, optional batches of
// elements that pop in after the opening, and events at the end of the opening and of the closing.
class PopUp : public eng::Component {
public:
    static constexpr float NO_SHADE_VALUE = 0.0f;
    static constexpr float SHADE_VALUE = 0.8f;
    static constexpr float SHADE_UP_DURATION_S = 0.2f;
    static constexpr float SHADE_OUT_DURATION_S = 0.2f;
    static constexpr float CONTENT_SCALE_UP_DURATION_S = 0.2f;
    static constexpr float CONTENT_SCALE_OUT_DURATION_S = 0.2f;

    eng::Ref<BasicButton> _closeButton;
    eng::Ref<eng::Transform> _contentContainer;
    eng::Ref<eng::Image> _backgroundShadeImage;
    bool _fadeInToMax = false;
    bool _firstBackgound_then_content = false;
    bool _firstHideContent_then_background = false;
    eng::Ease _easyType_Open = eng::Ease::OutBack;
    eng::Ease _easyType_Close = eng::Ease::InBack;
    std::vector<UIElementsShowBatchData> _showBatches;

    eng::Event<> OnPopUpOpened;
    eng::Event<> OnPopUpClosed;

    // Resets the shade and content, activates the object after one frame and starts the opening tweens;
    // completes once the object is active (the tweens run on).
    virtual eng::Task<> AnimatePopUpShow();
    // Starts the closing tweens; the object stays active.
    virtual void AnimatePopUpHide();
    void ForceHidePopUpContent();
    // Content back to full size, for a pop-up that a route has deactivated.
    void EnsurePopUpReset();

protected:
    eng::Task<> OnBeforeShowAnimation();
    virtual void CustomBeforeAnimationPreparations();
    void AnimatePartShow();

private:
    void SetShadeAlpha(float alpha);
    void FadeShade(float alpha, float duration, std::function<void()> onComplete);
    void ScaleContent(float scale, float duration, eng::Ease ease, std::function<void()> onComplete);
    void KillTweens();
};
