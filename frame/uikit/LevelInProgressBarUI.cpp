/*
 * Switches one marker between its sprites and runs the active pulse, a pair of endless tweens on
 * alpha and scale. Each state change passes through PulseStop, which kills both tweens and
 * restores full alpha and the starting scale, so the states can follow one another in any order.
 */
#include "frame/uikit/LevelInProgressBarUI.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

void LevelInProgressBarUI::Awake() {
    // Recorded before a pulse changes it, because PulseStop writes this scale back to the icon.
    if (icon) startScale = icon->GetTransform().GetLocalScale();
}

void LevelInProgressBarUI::SetInactive() {
    PulseStop();
    if (icon) icon->SetSprite(inactiveSprite);
}

void LevelInProgressBarUI::SetCompleted() {
    PulseStop();
    if (icon) icon->SetSprite(completedSprite);
}

void LevelInProgressBarUI::SetActive() {
    if (icon) icon->SetSprite(activeSprite);
    PulseStart();
}

void LevelInProgressBarUI::SetIconAlpha(float alpha) {
    if (!icon) return;
    glm::vec4 color = icon->GetColor();
    color.a = alpha;
    icon->SetColor(color);
}

void LevelInProgressBarUI::PulseStop() {
    if (pulseTween) pulseTween->Kill();
    pulseTween.reset();
    SetIconAlpha(1.0f);
    if (scaleTween) scaleTween->Kill();
    scaleTween.reset();
    if (icon) icon->GetTransform().SetLocalScale(startScale);
}

void LevelInProgressBarUI::PulseStart() {
    // Makes a repeated SetActive restart the pulse instead of stacking tweens.
    PulseStop();
    if (!icon) return;
    SetIconAlpha(maxPulseAlpha);
    // With the default values alpha runs from 1 to 0.5 while scale runs from 0.9 to 1.1, so the
    // icon is faintest when it is largest; Yoyo then plays both back.
    pulseTween = eng::UiTweens::Fade(*icon, minPulseAlpha, pulseDuration)
                     ->SetEase(pulseEase)
                     .SetLoops(-1, eng::LoopType::Yoyo)
                     .shared_from_this();
    icon->GetTransform().SetLocalScale(glm::vec3(minPulseScale));
    scaleTween = eng::TransformTweens::Scale(icon->GetTransform(), maxPulseScale, pulseDuration)
                     ->SetEase(pulseEase)
                     .SetLoops(-1, eng::LoopType::Yoyo)
                     .shared_from_this();
}
