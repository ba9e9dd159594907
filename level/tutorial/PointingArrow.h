#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

// One arrow of a path hint: it grows out of the hero, glides to its place on the path and shrinks back
// into the hero when hidden.
class PointingArrow : public eng::Component {
public:
    float showDuration = 0.3f;
    eng::AnimationCurve showCurve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float hideDuration = 0.25f;
    eng::AnimationCurve hideCurve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    bool IsActive() const { return _isActive; }

    // Eases toward `position` and `rotation` by a tenth of a second's share of the way each frame; with
    // `isInstant` it jumps to `position` first. Only while shown.
    void MoveTo(const glm::vec3& position, const glm::quat& rotation, bool isInstant);
    // Appears at `target` (the hero) looking at `lookTarget` and grows to full size; nothing when shown.
    void ShowFrom(eng::Transform* target, eng::Transform* lookTarget);
    // Shrinks away; unless `isInstant` it also flies back to `target` meanwhile. Nothing when hidden.
    void Hide(eng::Transform* target, bool isInstant);
    eng::Routine MoveToTransform(eng::Ref<eng::Transform> target);

    // Builds the arrow template "PathHintArrow": a flat chevron on the ground pointing along +z.
    static constexpr const char* TEMPLATE = "PathHintArrow";
    static void RegisterTemplate();
    static PointingArrow* Build(eng::Transform* parent);

private:
    void ScaleTo(float scale, float duration, const eng::AnimationCurve& curve);

    bool _isActive = false;
    eng::RoutineHandle _hideMoveRoutine;
};
