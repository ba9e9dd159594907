/*
 * Builds the rotation as a sequence in Awake and keeps it in a public member, where other code can
 * reach it.
 */
#include "frame/visuals/ObjectRotateControl.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void ObjectRotateControl::Awake() {
    _rotateSequence = eng::Tweens::NewSequence();
    auto rotate = eng::TransformTweens::BlendableRotateBy(GetTransform(), _rotateValue, _rotateSpeed);
    rotate->SetEase(_rotateEaseType);
    _rotateSequence->Append(rotate);
    if (_isLoop) _rotateSequence->SetLoops(-1, eng::LoopType::Restart);
    // The link tests this reference, so a looping sequence ends with the component.
    eng::Ref<ObjectRotateControl> self(this);
    _rotateSequence->SetLink([self] { return static_cast<bool>(self); });
}
