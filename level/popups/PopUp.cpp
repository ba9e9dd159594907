/*
 * Runs a pop-up's opening and closing as tweens on two targets, the shade's alpha and the
 * content's scale. Opening resets both, waits a frame, activates the object and starts the tweens;
 * the last one raises the opened event, which in turn starts the element batches. Closing runs the
 * tweens back and raises the closed event. Each direct change of a value first kills the tweens on
 * that target, so an interrupted animation cannot write over it.
 */
#include "level/popups/PopUp.h"

#include <memory>

#include "engine/async/TaskWaits.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {

void AtOnceScale(eng::Transform& transform, float scale) {
    // A tween still running would overwrite the new scale on its next step.
    eng::Tweens::Kill(&transform);
    transform.SetLocalScale(glm::vec3(scale));
}

}  // namespace

eng::Task<> PopUp::AnimatePopUpShow() {
    eng::Ref<PopUp> self(this);
    eng::Task<> prepared = OnBeforeShowAnimation();
    co_await prepared;
    // The pop-up may have been destroyed during the frame wait, so members are touched only after
    // this check.
    if (!self) co_return;
    // Activated only after the reset, so the pop-up does not appear with the size and shade left
    // from its last use.
    GetGameObject().SetActive(true);
    const float shadeTarget = _fadeInToMax ? 1.0f : SHADE_VALUE;
    auto opened = [self] {
        if (self) self->OnPopUpOpened.Invoke();
    };
    // In sequence the content starts when the shade is done, so the opened event comes after about
    // 0.2 + 0.2 = 0.4 s; side by side it comes after 0.2 s. A pop-up without a shade takes the
    // second path whatever the flag says.
    if (_firstBackgound_then_content && _backgroundShadeImage) {
        FadeShade(shadeTarget, SHADE_UP_DURATION_S, [self, opened] {
            if (self) self->ScaleContent(1.0f, CONTENT_SCALE_UP_DURATION_S, self->_easyType_Open, opened);
        });
    } else {
        if (_backgroundShadeImage) FadeShade(shadeTarget, SHADE_UP_DURATION_S, nullptr);
        ScaleContent(1.0f, CONTENT_SCALE_UP_DURATION_S, _easyType_Open, opened);
    }
}

void PopUp::AnimatePopUpHide() {
    eng::Ref<PopUp> self(this);
    auto closed = [self] {
        if (self) self->OnPopUpClosed.Invoke();
    };
    // Either flag sends the content out before the shade, so a pop-up that opened shade first
    // closes in the reverse order.
    if (_firstBackgound_then_content || _firstHideContent_then_background) {
        ScaleContent(0.0f, CONTENT_SCALE_OUT_DURATION_S, _easyType_Close, [self, closed] {
            if (!self) return;
            if (self->_backgroundShadeImage)
                self->FadeShade(NO_SHADE_VALUE, SHADE_OUT_DURATION_S, closed);
            else
                closed();
        });
    } else {
        if (_backgroundShadeImage) FadeShade(NO_SHADE_VALUE, SHADE_OUT_DURATION_S, nullptr);
        // With both running together, the closed event follows the content tween alone.
        ScaleContent(0.0f, CONTENT_SCALE_OUT_DURATION_S, _easyType_Close, closed);
    }
}

void PopUp::ForceHidePopUpContent() {
    if (_contentContainer) AtOnceScale(*_contentContainer, 0.0f);
    SetShadeAlpha(NO_SHADE_VALUE);
}

void PopUp::EnsurePopUpReset() {
    // Touches the content only; the shade keeps its current alpha.
    if (_contentContainer) AtOnceScale(*_contentContainer, 1.0f);
}

eng::Task<> PopUp::OnBeforeShowAnimation() {
    SetShadeAlpha(NO_SHADE_VALUE);
    if (_contentContainer) AtOnceScale(*_contentContainer, 0.0f);
    CustomBeforeAnimationPreparations();
    eng::FrameWait nextFrame = eng::Yield();
    co_await nextFrame;
}

void PopUp::CustomBeforeAnimationPreparations() {
    // Stops batch sequences left from an earlier opening, which carry this pop-up as their target.
    // Otherwise they could scale up items that are set to zero below.
    eng::Tweens::Kill(this);
    for (const UIElementsShowBatchData& batch : _showBatches)
        for (const auto& item : batch.ItemsToShowInBatch)
            if (item) AtOnceScale(*item, 0.0f);
    // One listener however many times the pop-up opens.
    const eng::Delegate<> partShow(this, &PopUp::AnimatePartShow);
    OnPopUpOpened.RemoveListener(partShow);
    OnPopUpOpened.AddListener(partShow);
}

void PopUp::AnimatePartShow() {
    // Every batch's delay counts from the end of the opening.
    for (const UIElementsShowBatchData& batch : _showBatches) {
        eng::SequencePtr sequence = eng::Tweens::NewSequence();
        for (const auto& item : batch.ItemsToShowInBatch) {
            if (!item) continue;
            auto tween = eng::TransformTweens::Scale(*item, 1.0f, batch.BatchShow_Duration);
            tween->SetEase(eng::Ease::OutBack);
            // Every item is inserted at the same time, so a batch moves as one: with a delay of
            // 0.1 and a duration of 0.2 all its items finish 0.3 s after the opening.
            sequence->Insert(batch.BatchShow_Delay, tween);
        }
        // Lets the kill at the next opening find this sequence.
        sequence->SetTarget(this);
    }
}

void PopUp::SetShadeAlpha(float alpha) {
    if (!_backgroundShadeImage) return;
    eng::Tweens::Kill(_backgroundShadeImage.Get());
    glm::vec4 color = _backgroundShadeImage->GetColor();
    color.a = alpha;
    _backgroundShadeImage->SetColor(color);
}

void PopUp::FadeShade(float alpha, float duration, std::function<void()> onComplete) {
    // The shade is dereferenced without a check, so callers test for it first.
    eng::Tweens::Kill(_backgroundShadeImage.Get());
    auto tween = eng::UiTweens::Fade(*_backgroundShadeImage, alpha, duration);
    if (onComplete) tween->OnComplete(std::move(onComplete));
}

void PopUp::ScaleContent(float scale, float duration, eng::Ease ease, std::function<void()> onComplete) {
    // With no content to scale the callback runs at once, so the opened and closed events still
    // fire.
    if (!_contentContainer) {
        if (onComplete) onComplete();
        return;
    }
    eng::Tweens::Kill(_contentContainer.Get());
    auto tween = eng::TransformTweens::Scale(*_contentContainer, scale, duration);
    tween->SetEase(ease);
    if (onComplete) tween->OnComplete(std::move(onComplete));
}
