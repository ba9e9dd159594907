/*
 * Makes Bullet capsules from a radius, an end-to-end height and an axis. The setters store
 * absolute values and mark the shape dirty, BuildShape applies the scale, and MakeCapsuleShape,
 * also used by the character controller, converts to Bullet's measures.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, int axis) {
    // Keeps a zero radius from giving an empty shape. Radius 0.5 with height 2 leaves a straight
    // part of 1; height 0.6 leaves 0, a sphere.
    radius = std::max(radius, 1e-4f);
    // Bullet measures the straight part only.
    const float straight = std::max(height - 2.0f * radius, 0.0f);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, straight);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, straight);
        default:
            return std::make_unique<btCapsuleShape>(radius, straight);
    }
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::abs(height);
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale) {
    const int axis = static_cast<int>(_direction);
    // Along Y with scale (2, 3, 1), the radius doubles and the height triples.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    return MakeCapsuleShape(_radius * across, _height * scale[axis], axis);
}

}  // namespace eng
