#pragma once

#include <glm/vec3.hpp>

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

private:
    glm::vec3 _rest{0.0f};  // where the camera stood at its first update
    bool _hasRest = false;
};
