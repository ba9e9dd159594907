/*
 * Starts a 100-second move if a target is set, then switches between pause and play on each space
 * press; without a target the key does nothing.
 */
#include "frame/visuals/PasueResumeTweenerHelper.h"

#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"

void PasueResumeTweenerHelper::Start() {
    if (_moveToTarget)
        _action = eng::TransformTweens::Move(GetTransform(), _moveToTarget->GetPosition(), 100.0f);
}

void PasueResumeTweenerHelper::Update() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::Space) || !_action) return;
    if (_isActive) {
        _action->Pause();
    } else {
        _action->Play();
    }
    _isActive = !_isActive;
}
