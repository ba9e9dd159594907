/*
 * Starts an endless turn about z on enable and kills the transform's tweens on disable, so
 * enabling again does not stack turns.
 */
#include "frame/visuals/UIRoation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void UIRoation::OnEnable() {
    eng::Transform& transform = GetTransform();
    const glm::vec3 start = transform.GetLocalEulerAngles();
    // A loop takes 1 s, so rotationSpeed is in degrees a second.
    eng::TransformTweens::RotateLocal(transform, start + glm::vec3(0, 0, rotationSpeed), 1.0f,
                                      eng::RotateMode::FastBeyond360)
        ->SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Incremental);
}

void UIRoation::OnDisable() {
    eng::Tweens::Kill(&GetTransform());
}
