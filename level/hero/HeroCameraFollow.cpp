/*
 * Places the camera at a fixed offset from its target, at once or eased each frame; without a
 * target it stays put.
 */
#include "level/hero/HeroCameraFollow.h"

#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"

void HeroCameraFollow::Snap() {
    eng::Transform* target = Target.Get();
    if (!target) return;
    GetTransform().SetPosition(target->GetPosition() + Offset);
    GetTransform().LookAt(target->GetPosition() + LookOffset);
    // Clears the speed left from earlier easing, which would otherwise carry the camera off its
    // place.
    _velocity = glm::vec3(0.0f);
}

void HeroCameraFollow::LateUpdate() {
    eng::Transform* target = Target.Get();
    if (!target) return;
    const glm::vec3 place = target->GetPosition() + Offset;
    GetTransform().SetPosition(eng::SmoothDamp::Step(GetTransform().GetPosition(), place, _velocity,
                                                     SmoothTime, eng::Time::DeltaTime()));
    // Aims from the camera's own eased place rather than the target's, so the view direction stays
    // (0, -11, 14.5) by default and does not swing while the camera lags.
    GetTransform().LookAt(GetTransform().GetPosition() - Offset + LookOffset);
}
