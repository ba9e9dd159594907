#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// One procedurally turned bone: it follows part of an angle, clamped and smoothed.
class BoneRotation {
public:
    eng::Ref<eng::Transform> _boneToRotate;
    glm::vec3 _resultRotationAxis{0.0f, 1.0f, 0.0f};
    float _angleDifferenceMultiplyer = 1.0f;
    float _smoothTime = 0.3f;
    float _minAngle = -100.0f;
    float _maxAngle = 100.0f;

    eng::Transform* BoneToRotate() const { return _boneToRotate.Get(); }
    float CurrentAngle() const { return _currentAngle; }

    // Adds the turn on top of the pose the animator left this frame.
    void UpdateBoneRotation(float totalAngleDifference, float deltaTime);
    glm::quat CalculateBoneRotation(float totalAngleDifference, float deltaTime);

private:
    float _currentAngle = 0.0f;
    float _velocity = 0.0f;
};
