/*
 * Shows and hides a set of circles by scaling and fading them together in one sequence, with
 * sizes, times and eases taken from each item. Show and Hide both replace the current sequence
 * first, so the two never drive the images at once. The immediate variants set the end poses
 * directly.
 */
#include "frame/scenes/cover/FaderCircleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "frame/extensions/Extensions.h"

namespace Nordvik::SceneFader {

// Kills the old sequence before making a new one; left running, it would keep changing the same
// images.
void FaderCircleAnimation::RestartSequence() {
    if (animationSequence) animationSequence->Kill(false);
    animationSequence = eng::Tweens::NewSequence();
}

void FaderCircleAnimation::Show(std::function<void()> callback) {
    RestartSequence();
    for (const AnimationData& item : animationItems) {
        eng::Image& image = *item.image;
        auto scale =
            eng::TransformTweens::Scale(image.GetTransform(), item.showScaleSize, item.showScaleDuration);
        scale->SetEase(item.scaleEase);
        // Joined tweens run side by side, so completion waits for the longest: with show times of
        // 0.5, 0.6 and 0.7 s it comes after 0.7 s.
        animationSequence->Join(scale);
        if (item.showFadeOut) {
            // Two yoyo loops of half the time each make a rise and a fall within showFadeDuration:
            // 0.3 s becomes 0.15 s up and 0.15 s back to the starting alpha.
            auto fade = eng::UiTweens::Fade(image, 1.0f, item.showFadeDuration / 2.0f);
            fade->SetEase(item.fadeEase).SetLoops(2, eng::LoopType::Yoyo);
            animationSequence->Join(fade);
        } else {
            auto fade = eng::UiTweens::Fade(image, 1.0f, item.showFadeDuration);
            fade->SetEase(item.fadeEase);
            animationSequence->Join(fade);
        }
    }
    animationSequence->OnComplete([callback] {
        if (callback) callback();
    });
}

void FaderCircleAnimation::Hide(std::function<void()> callback) {
    RestartSequence();
    for (const AnimationData& item : animationItems) {
        eng::Image& image = *item.image;
        auto scale =
            eng::TransformTweens::Scale(image.GetTransform(), item.hideScaleSize, item.hideScaleDuration);
        // Starts from the full shown size, even if an interrupted show left the circle smaller.
        scale->From(glm::vec3(item.showScaleSize));
        scale->SetEase(item.scaleEase);
        animationSequence->Join(scale);
        auto fade = eng::UiTweens::Fade(image, 0.0f, item.hideFadeDuration);
        fade->SetEase(item.fadeEase);
        animationSequence->Join(fade);
    }
    eng::Ref<FaderCircleAnimation> self(this);
    animationSequence->OnComplete([self, callback] {
        if (callback) callback();
        // Checked after the callback, which may itself have destroyed this object.
        if (!self) return;
        for (const AnimationData& item : self->animationItems) {
            if (!item.image) continue;
            // The hide ends enlarged and transparent; resetting to scale 0 lets the next show grow
            // from nothing.
            item.image->GetTransform().SetLocalScale(glm::vec3(0.0f));
            item.image->SetColor(Extensions::WithAlpha(item.image->GetColor(), 0.0f));
        }
    });
}

void FaderCircleAnimation::ShowImmediately() {
    // Undoes the deactivation done by HideImmediately.
    GetGameObject().SetActive(true);
    for (const AnimationData& item : animationItems) {
        item.image->GetTransform().SetLocalScale(glm::vec3(item.showScaleSize));
        item.image->SetColor(Extensions::WithAlpha(item.image->GetColor(), 1.0f));
    }
    logo->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void FaderCircleAnimation::HideImmediately() {
    GetGameObject().SetActive(false);
    for (const AnimationData& item : animationItems) {
        item.image->GetTransform().SetLocalScale(glm::vec3(0.0f));
        item.image->SetColor(Extensions::WithAlpha(item.image->GetColor(), 0.0f));
    }
}

}  // namespace Nordvik::SceneFader
