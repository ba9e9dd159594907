/*
 * Starts one endless linear turn; with a full 360 degrees the end looks like the start, so the
 * restart does not show.
 */
#include "frame/visuals/AFKRotator.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void AFKRotator::Start() {
    eng::Transform& transform = GetTransform();
    eng::TransformTweens::RotateLocal(transform, transform.GetLocalEulerAngles() + _rotateVector,
                                      roataionDurationFullCycle, eng::RotateMode::FastBeyond360)
        ->SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
}
