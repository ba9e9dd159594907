/*
 * Turns a share of an angle into a bone's extra rotation: scaled, clamped, eased over frames, then
 * multiplied onto the bone's local rotation.
 */
#include "movement/effects/BoneRotation.h"

#include <algorithm>

#include "engine/core/SmoothDamp.h"

glm::quat BoneRotation::CalculateBoneRotation(float totalAngleDifference, float deltaTime) {
    const float target = std::clamp(_angleDifferenceMultiplyer * totalAngleDifference, _minAngle, _maxAngle);
    _currentAngle = eng::SmoothDamp::Step(_currentAngle, target, _velocity, _smoothTime, deltaTime);
    return eng::Transform::EulerToQuat(_resultRotationAxis * _currentAngle);
}

// The turn is computed before the bone check, so the smoothing advances even without a bone.
void BoneRotation::UpdateBoneRotation(float totalAngleDifference, float deltaTime) {
    const glm::quat turn = CalculateBoneRotation(totalAngleDifference, deltaTime);
    if (eng::Transform* bone = _boneToRotate.Get()) bone->SetLocalRotation(bone->GetLocalRotation() * turn);
}
