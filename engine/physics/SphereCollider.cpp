/*
 * Builds a Bullet sphere from a non-negative radius and the largest component of the scale.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

void SphereCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale) {
    const float largest = std::max({scale.x, scale.y, scale.z});
    // The floor keeps a zero radius or scale from giving an empty sphere.
    return std::make_unique<btSphereShape>(std::max(_radius * largest, 1e-4f));
}

}  // namespace eng
