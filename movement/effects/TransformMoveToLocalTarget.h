#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Follows, with damping, the pitch of another transform relative to this one's parent.
class TransformMoveToLocalTarget : public eng::Component {
public:
    static constexpr float NAN_TRESHOLD = 0.1f;

    eng::Ref<eng::Transform> _targetToReach;
    float _rotateSmoothTime = 0.5f;
    // Kept for the editor; no step reads it.
    float _rotationMultiplier = 0.5f;

    // The target's pitch relative to the parent, in [0, 360).
    float GetLocalTargetRotation() const;
    float CurrentRotation() const { return _currentRotation; }

    void Start() override;
    void Update() override;
    // One step of `deltaTime` seconds.
    void Step(float deltaTime);

private:
    float _currentRotation = 0.0f;
    float _rotationVelocity = 0.0f;
    eng::Transform* _transform = nullptr;
    eng::Transform* _parent = nullptr;
};
