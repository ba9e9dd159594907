/*
 * Moves a camera's own transform after its targets and caches the resulting pose. Enabling
 * registers it with the VirtualCameraSystem, whose Update calls UpdateState once per pass.
 * _hasState tells the first update after an enable, which jumps to the follow target, from later
 * ones, which damp.
 */
#include "engine/render/VirtualCamera.h"

#include <glm/geometric.hpp>

#include "engine/core/SmoothDamp.h"
#include "engine/render/VirtualCameraSystem.h"

namespace eng {

const CameraPose& VirtualCamera::UpdateState(float deltaTime) {
    Transform& own = GetTransform();
    if (Transform* follow = Follow.Get()) {
        const glm::vec3 target = follow->GetPosition() + FollowOffset;
        if (_hasState && Damping > 0.0f) {
            own.SetPosition(SmoothDamp::Step(own.GetPosition(), target, _velocity, Damping, deltaTime));
        } else {
            own.SetPosition(target);
            _velocity = glm::vec3(0.0f);
        }
    }
    // Aiming comes after the move because the direction depends on the new position. Within 1e-4
    // units (1e-8 squared) there is no usable direction, so the rotation stays.
    if (Transform* lookAt = LookAt.Get()) {
        const glm::vec3 toTarget = lookAt->GetPosition() - own.GetPosition();
        if (glm::dot(toTarget, toTarget) > 1e-8f) own.LookAt(lookAt->GetPosition());
    }
    _state = {own.GetPosition(), own.GetRotation(), FieldOfView};
    _hasState = true;
    return _state;
}

CameraPose VirtualCamera::State() const {
    // FieldOfView is read live, so a change shows before the next update.
    if (_hasState) return {_state.Position, _state.Rotation, FieldOfView};
    return {GetTransform().GetPosition(), GetTransform().GetRotation(), FieldOfView};
}

void VirtualCamera::OnEnable() {
    _hasState = false;
    _activationOrder = VirtualCameraSystem::Current().Register(this);
}

void VirtualCamera::OnDisable() {
    VirtualCameraSystem::Current().Unregister(this);
}

void VirtualCamera::OnDestroy() {
    VirtualCameraSystem::Current().Unregister(this);
}

}  // namespace eng
