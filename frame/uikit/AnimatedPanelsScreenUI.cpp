/*
 * Adds a staggered entrance to the fading screen: Show starts the base fade and a routine that
 * scales the panels up in list order, while both ways of hiding first kill the panel tweens.
 */
#include "frame/uikit/AnimatedPanelsScreenUI.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void AnimatedPanelsScreenUI::Show() {
    BaseCanvasGroupUI::Show();
    StartRoutine(AppearCoroutine());
}

void AnimatedPanelsScreenUI::Hide() {
    KillElementsTweens();
    BaseCanvasGroupUI::Hide();
}

void AnimatedPanelsScreenUI::HideInstant() {
    KillElementsTweens();
    BaseUIBehaviour::HideInstant();
    for (auto& panel : panels)
        if (panel.elementTransform) panel.elementTransform->SetLocalScale(glm::vec3(0.0f));
}

void AnimatedPanelsScreenUI::KillElementsTweens() {
    for (auto& panel : panels)
        if (panel.elementTransform) eng::Tweens::Kill(panel.elementTransform.Get());
}

eng::Routine AnimatedPanelsScreenUI::AppearCoroutine() {
    KillElementsTweens();
    // All panels collapse before the first wait, so none is seen at full size before its turn.
    for (auto& panel : panels)
        if (panel.elementTransform) panel.elementTransform->SetLocalScale(glm::vec3(0.0f));
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Waits add up: delays of 0.1, 0.2 and 0.2 start panels at about 0.1, 0.3 and 0.5 seconds.
        // An entry without a transform still spends its delay.
        co_yield eng::WaitForSecondsRealtime{panels[i].appearElementDelay};
        // Taken after the wait, so no element reference is held while the routine is suspended.
        const UIElementAppearData& panel = panels[i];
        if (!panel.elementTransform) continue;
        eng::TransformTweens::Scale(*panel.elementTransform, panel.endValue, panel.appearElementTime)
            ->From(glm::vec3(panel.startValue))
            .SetEase(panel.appearElementEase);
    }
}
