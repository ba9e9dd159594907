#pragma once

#include <glm/glm.hpp>

namespace eng {

class Collider;

/// What a ray cast hit.
struct RaycastHit {
    /// The collider hit (null when nothing was hit).
    Collider* HitCollider = nullptr;
    /// The world point of impact.
    glm::vec3 Point{0.0f};
    /// The surface normal at the point, facing the ray's origin side.
    glm::vec3 Normal{0.0f};
    /// Distance from the ray's origin to the point.
    float Distance = 0.0f;
};

}  // namespace eng
