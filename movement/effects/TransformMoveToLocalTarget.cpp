/*
 * Eases this transform's local X rotation toward the target's pitch as seen from the parent.
 * Update forwards the frame time to Step, which fetches its transforms through Start if that has
 * not run yet.
 */
#include "movement/effects/TransformMoveToLocalTarget.h"

#include <cmath>

#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"

void TransformMoveToLocalTarget::Start() {
    _transform = &GetTransform();
    _parent = _transform->GetParent();
}

float TransformMoveToLocalTarget::GetLocalTargetRotation() const {
    eng::Transform* target = _targetToReach.Get();
    if (target == nullptr) return 0.0f;
    const glm::quat parent = _parent ? _parent->GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return eng::Transform::QuatToEuler(glm::inverse(parent) * target->GetRotation()).x;
}

void TransformMoveToLocalTarget::Update() {
    Step(eng::Time::DeltaTime());
}

void TransformMoveToLocalTarget::Step(float deltaTime) {
    if (_transform == nullptr) Start();
    const float target = GetLocalTargetRotation();
    // Takes the shorter way round: from 350 to a target of 10, fmod gives -340, which becomes 20,
    // so the angle eases toward 370 instead of turning back through 180.
    float difference = std::fmod(target - _currentRotation, 360.0f);
    if (difference < 0.0f) difference += 360.0f;
    if (difference > 180.0f) difference -= 360.0f;
    _currentRotation = eng::SmoothDamp::Step(_currentRotation, _currentRotation + difference,
                                             _rotationVelocity, _rotateSmoothTime, deltaTime);
    if (std::abs(_currentRotation) < NAN_TRESHOLD)
        _transform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    else
        _transform->SetLocalRotation(eng::Transform::EulerToQuat({_currentRotation, 0.0f, 0.0f}));
}
