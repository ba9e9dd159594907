/*
 * Fades one canvas group in and out while a circle spins and the loading text is rewritten. Show
 * starts two independent tweens: the fade, which refreshes the text on each update and reports
 * completion, and an endless rotation. Hide fades back and then ends that rotation.
 */
#include "frame/scenes/cover/FaderBlackScreenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "frame/scenes/cover/LoadingDots.h"

namespace Nordvik::SceneFader {

void FaderBlackScreenAnimation::LoadingText() {
    loadingText->SetText(LoadingDots::Compose(loadingTextStr, eng::Time::ScaledTime(), dotsSpeed));
}

void FaderBlackScreenAnimation::Show(std::function<void()> callback) {
    eng::Ref<FaderBlackScreenAnimation> self(this);
    eng::UiTweens::Fade(*content, 1.0f, fadeTime)
        ->SetEase(fadeEase)
        .OnUpdate([self] {
            if (self) self->LoadingText();
        })
        .OnComplete([callback] {
            if (callback) callback();
        });
    // One full turn of -360 degrees, repeated without end; FastBeyond360 is needed because the
    // start and end orientations are equal.
    rotateCircleTween = eng::TransformTweens::Rotate(circle->GetTransform(), glm::vec3(0.0f, 0.0f, -360.0f),
                                                     circleRotateTime, eng::RotateMode::FastBeyond360);
    rotateCircleTween->SetLoops(-1, eng::LoopType::Restart);
}

void FaderBlackScreenAnimation::Hide(std::function<void()> callback) {
    eng::Ref<FaderBlackScreenAnimation> self(this);
    eng::UiTweens::Fade(*content, 0.0f, fadeTime)->SetEase(fadeEase).OnComplete([self, callback] {
        if (self && self->rotateCircleTween) self->rotateCircleTween->Kill(false);
        if (callback) callback();
    });
}

void FaderBlackScreenAnimation::ShowImmediately() {
    GetGameObject().SetActive(true);
    // Stops a fade still running on the group, which would otherwise overwrite the alpha set next.
    eng::Tweens::Kill(content.Get());
    content->SetAlpha(1.0f);
}

void FaderBlackScreenAnimation::HideImmediately() {
    content->SetAlpha(0.0f);
}

}  // namespace Nordvik::SceneFader
