/*
 * Pops the circle up and returns the tween that times the landing, for the caller to hang its
 * completion on.
 */
#include "combat/siege/LandingCircleFill.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

eng::TweenPtr LandingCircleFill::Start(eng::Transform* visuals, eng::Transform* fill, float seconds,
                                       const eng::Component& owner) {
    if (visuals) eng::TransformTweens::Scale(*visuals, 1.0f, POP_DURATION);
    eng::TweenPtr clock;
    if (fill) {
        clock = eng::TransformTweens::Scale(*fill, 1.0f, seconds);
    } else {
        // The empty call matters only for its duration. The link stops the delay from outliving
        // its owner, which the caller's completion may use.
        clock = eng::Tweens::DelayedCall(seconds, [] {});
        clock->SetLink([self = eng::Ref<const eng::Component>(&owner)] { return self.Get() != nullptr; });
    }
    clock->SetEase(eng::Ease::Linear);
    return clock;
}
