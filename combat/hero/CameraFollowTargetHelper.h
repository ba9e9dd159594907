#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

// Follows a target sideways, never past its two limit points.
class CameraFollowTargetHelper : public eng::Component {
public:
    eng::Ref<eng::Transform> _targetToFollow;
    eng::Ref<eng::Transform> _minCameraPosition;
    eng::Ref<eng::Transform> _maxCameraPosition;
    float moveSpeed = 5.0f;

    void Update() override;
};
