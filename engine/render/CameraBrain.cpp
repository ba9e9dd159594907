/*
 * Moves its camera to the pose of the live virtual camera. UpdateBrain notices a change of live
 * camera, records the present pose as the start of a blend, and until the blend ends mixes from
 * that fixed start to the target, which is read anew on each call. Enabling and disabling register
 * and unregister it with VirtualCameraSystem.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCameraSystem.h"

namespace eng {

void CameraBrain::UpdateBrain(VirtualCamera* live, float deltaTime) {
    if (live == nullptr) {
        _active = nullptr;
        return;
    }
    if (live != _active) {
        // The first live camera, or one that follows a null, is cut to at once.
        if (_active != nullptr && DefaultBlend > 0.0f) {
            Camera* camera = GetGameObject().GetComponent<Camera>();
            // Taken from the transform, not from the old camera, so a change in mid-blend goes on
            // from where the view stands.
            _blendFrom = {GetTransform().GetPosition(), GetTransform().GetRotation(),
                          camera ? camera->FieldOfView : live->FieldOfView};
            _blendTime = DefaultBlend;
            _blendPassed = 0.0f;
        } else {
            _blendTime = 0.0f;
        }
        _active = live;
    }
    const CameraPose target = live->State();
    if (!IsBlending()) {
        Apply(target);
        return;
    }
    _blendPassed += deltaTime;
    const float linear = std::clamp(_blendPassed / _blendTime, 0.0f, 1.0f);
    // A quarter of the time gives 0.0625 * 2.5 = 0.156.
    const float t = linear * linear * (3.0f - 2.0f * linear);
    Apply({_blendFrom.Position + (target.Position - _blendFrom.Position) * t,
           glm::slerp(_blendFrom.Rotation, target.Rotation, t),
           _blendFrom.FieldOfView + (target.FieldOfView - _blendFrom.FieldOfView) * t});
}

void CameraBrain::Apply(const CameraPose& pose) {
    GetTransform().SetPosition(pose.Position);
    GetTransform().SetRotation(pose.Rotation);
    if (Camera* camera = GetGameObject().GetComponent<Camera>()) camera->FieldOfView = pose.FieldOfView;
}

void CameraBrain::OnEnable() {
    VirtualCameraSystem::Current().Register(this);
}
void CameraBrain::OnDisable() {
    VirtualCameraSystem::Current().Unregister(this);
}
void CameraBrain::OnDestroy() {
    VirtualCameraSystem::Current().Unregister(this);
}

}  // namespace eng
