/*
 * Holds the sprites and pulse ranges of one marker, together with the two tweens that animate it
 * while it is active.
 */
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// One marker of the levels bar: inactive, active (pulsing) or completed.
class LevelInProgressBarUI : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    std::string activeSprite = "level_active";
    std::string inactiveSprite = "level_inactive";
    std::string completedSprite = "level_completed";
    float pulseDuration = 0.5f;
    float minPulseAlpha = 0.5f;
    // A pulse starts at this alpha and fades towards minPulseAlpha.
    float maxPulseAlpha = 1.0f;
    // The pulse scales are absolute and replace startScale until the pulse stops.
    float minPulseScale = 0.9f;
    float maxPulseScale = 1.1f;
    eng::Ease pulseEase = eng::Ease::InOutCirc;
    eng::TweenPtr pulseTween;
    eng::TweenPtr scaleTween;
    // The icon's own scale, taken in Awake and restored by PulseStop.
    glm::vec3 startScale{1.0f};

    void Awake() override;
    void SetActive();
    void SetInactive();
    void SetCompleted();

private:
    void PulseStart();
    void PulseStop();
    void SetIconAlpha(float alpha);
};
