/*
 * Fades in a picture, a circle and a loading text together, and starts a much longer movement of
 * the picture and the circle. The fade of the picture drives the rest: its updates refresh the
 * dotted text and its completion runs the callback. Hide fades the same three elements out, and
 * the immediate variants set the picture and the text directly.
 */
#include "frame/scenes/cover/FaderScrollingAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "frame/extensions/Extensions.h"
#include "frame/scenes/cover/LoadingDots.h"

namespace Nordvik::SceneFader {

// Called from the tween update set up in Show; the dots follow from the current time, so no
// counter is kept between calls.
void FaderScrollingAnimation::LoadingText() {
    loadingText->SetText(LoadingDots::Compose(loadingTextStr, eng::Time::ScaledTime(), dotsSpeed));
}

void FaderScrollingAnimation::Show(std::function<void()> callback) {
    eng::Transform& image = fadeImage->GetTransform();
    // The scroll of an earlier Show may still be running and would move the picture away from the
    // position set next.
    eng::Tweens::Kill(&image);
    image.SetPosition(glm::vec3(0.0f));
    eng::UiTweens::Fade(*loadingTextCanvas, 1.0f, fadeTime)->SetEase(fadeEase);
    eng::UiTweens::Fade(*loadingCircle, 1.0f, fadeTime)->SetEase(fadeEase);
    // The update lambda holds a Ref that it can test before each use, which a bare this would not
    // allow.
    eng::Ref<FaderScrollingAnimation> self(this);
    eng::UiTweens::Fade(*fadeImage, 1.0f, fadeTime)
        ->SetEase(fadeEase)
        .OnUpdate([self] {
            if (self) self->LoadingText();
        })
        .OnComplete([callback] {
            if (callback) callback();
        });
    const float width = fadeImage->PreferredSize().x;
    // The picture keeps scrolling long after the cover has closed.
    eng::TransformTweens::Move(image, glm::vec3(-width, 0.0f, 0.0f), fadeTime * 20.0f);
    eng::TransformTweens::Rotate(loadingCircle->GetTransform(), glm::vec3(0.0f, 0.0f, -width),
                                 fadeTime * 20.0f, eng::RotateMode::Fast)
        ->SetEase(eng::Ease::Linear);
}

void FaderScrollingAnimation::Hide(std::function<void()> callback) {
    eng::UiTweens::Fade(*loadingTextCanvas, 0.0f, fadeTime);
    eng::UiTweens::Fade(*loadingCircle, 0.0f, fadeTime);
    // All three fades last fadeTime, so the callback hangs on this one alone.
    eng::UiTweens::Fade(*fadeImage, 0.0f, fadeTime)->SetEase(fadeEase).OnComplete([callback] {
        if (callback) callback();
    });
}

void FaderScrollingAnimation::ShowImmediately() {
    GetGameObject().SetActive(true);
    fadeImage->SetColor(Extensions::WithAlpha(fadeImage->GetColor(), 1.0f));
    loadingTextCanvas->SetAlpha(1.0f);
    loadingText->SetText("");
}

void FaderScrollingAnimation::HideImmediately() {
    fadeImage->SetColor(Extensions::WithAlpha(fadeImage->GetColor(), 0.0f));
    loadingTextCanvas->SetAlpha(0.0f);
    loadingText->SetText("");
}

}  // namespace Nordvik::SceneFader
