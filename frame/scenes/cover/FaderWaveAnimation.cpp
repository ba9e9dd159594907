/*
 * Covers the screen with strips whose fill amount grows from 0 to 1 and shrinks back. Awake clones
 * the strips once from the templates and keeps them in parts. Show and Hide run one routine with
 * opposite targets, and the immediate variants write the same end values without a tween.
 */
#include "frame/scenes/cover/FaderWaveAnimation.h"

#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiCloner.h"
#include "engine/ui/UiTweens.h"

namespace Nordvik::SceneFader {

void FaderWaveAnimation::Awake() {
    Generate();
}

void FaderWaveAnimation::Generate() {
    parts.clear();
    size_t k = 0;
    // Missing templates or a missing parent matter only when strips are wanted; a waveCount of 0
    // simply leaves the list empty.
    if (waveCount > 0.0f && (wavePrefabs.empty() || !waveParrent)) {
        eng::Log::Error("Wave cover needs a strip template and a parent; no strips made");
        return;
    }
    // The count is a float, so a fraction adds a strip: 2.5 lets n be 0, 1 and 2, which makes
    // three.
    for (int n = 0; static_cast<float>(n) < waveCount; ++n) {
        eng::GameObject* strip =
            eng::UiCloner::Clone(wavePrefabs[k]->GetGameObject(), &waveParrent->GetTransform());
        auto* image = strip->GetComponent<eng::Image>();
        // Set on the clone, so the fill works the same whatever the template was set to.
        image->Type = eng::ImageType::Filled;
        image->Method = eng::FillMethod::Horizontal;
        // The side follows the template index and not the strip number; two templates give 1, 0,
        // 1, 0.
        image->FillOrigin = k % 2 == 0 ? 1 : 0;
        parts.push_back(image);
        k = (k + 1) % wavePrefabs.size();
    }
}

void FaderWaveAnimation::Show(std::function<void()> callback) {
    StopAllRoutines();
    StartRoutine(RandomFadeRoutine(1.0f, std::move(callback)));
}

void FaderWaveAnimation::Hide(std::function<void()> callback) {
    StopAllRoutines();
    StartRoutine(RandomFadeRoutine(0.0f, std::move(callback)));
}

// Nothing is random here: the strips all start together and share one duration and a linear ease,
// which keeps them level.
eng::Routine FaderWaveAnimation::RandomFadeRoutine(float targetFill, std::function<void()> callback) {
    for (const auto& strip : parts) {
        if (strip) eng::UiTweens::FillAmount(*strip, targetFill, animationTime)->SetEase(eng::Ease::Linear);
    }
    // The fill target doubles as the alpha of the text, since both run from 0 to 1.
    eng::UiTweens::Fade(*loadingText, targetFill, animationTime);
    co_yield eng::WaitForSeconds{animationTime};
    if (callback) callback();
}

void FaderWaveAnimation::ShowImmediately() {
    GetGameObject().SetActive(true);
    StopAllRoutines();
    for (const auto& strip : parts) {
        if (strip) strip->SetFillAmount(1.0f);
    }
    loadingText->SetAlpha(1.0f);
}

void FaderWaveAnimation::HideImmediately() {
    StopAllRoutines();
    for (const auto& strip : parts) {
        if (strip) strip->SetFillAmount(0.0f);
    }
    loadingText->SetAlpha(0.0f);
}

}  // namespace Nordvik::SceneFader
