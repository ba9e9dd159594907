#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {
class Transform;
}

// A pointer that hangs over a target, bobbing and spinning; it pops in and out when moved between targets.
// Scene wiring uses it; the game's code does not.
class ArrowPointer : public eng::Component {
public:
    eng::Ref<eng::Transform> arrow;
    glm::vec3 offset{0.0f, 1.0f, 0.0f};
    glm::vec3 bounceAmplitude{0.0f, 1.0f, 0.0f};
    float bounceFrequency = 1.0f;  // seconds per bounce
    eng::Ease bounceEase = eng::Ease::OutCubic;
    float spinsAmount = 3.0f;     // turns per spin
    float spinsFrequency = 2.0f;  // seconds per spin
    eng::Ease spinsEase = eng::Ease::InOutCubic;
    float showHideDuration = 0.5f;
    eng::Ease showEase = eng::Ease::OutBack;
    eng::Ease hideEase = eng::Ease::InBack;
    bool isActive = false;
    eng::TweenPtr showHideTween;
    eng::TweenPtr bounceTween;
    eng::TweenPtr spinTween;

    void Start() override;
    void SetTarget(eng::Transform* target);
    void Hide() { Turn(false); }
    // Shows (`on`) or hides the arrow; returns the running show or hide tween.
    eng::TweenPtr Turn(bool on);
    void SetIdleAnimation();

private:
    void Reparent(eng::Transform* target);
};
