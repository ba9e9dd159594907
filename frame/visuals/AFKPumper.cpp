/*
 * Loops scaling up, holding and scaling down as one sequence, linked to this component so that it
 * does not outlive it.
 */
#include "frame/visuals/AFKPumper.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void AFKPumper::Start() {
    eng::Transform& transform = GetTransform();
    auto sequence = eng::Tweens::NewSequence();
    sequence->Append(eng::TransformTweens::Scale(transform, _pumpOutScale, _pumpDuration));
    sequence->AppendInterval(_delayBetweenPumps);
    sequence->Append(eng::TransformTweens::Scale(transform, 1.0f, _pumpDuration));
    // By default a loop lasts 0.5 + 1 + 0.5 = 2 s, with no rest at scale 1.
    sequence->SetLoops(-1, eng::LoopType::Restart);
    sequence->SetTarget(&transform);
    eng::Ref<AFKPumper> self(this);
    sequence->SetLink([self] { return static_cast<bool>(self); });
}
