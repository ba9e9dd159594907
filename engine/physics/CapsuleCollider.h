#pragma once

#include "engine/physics/Collider.h"

namespace eng {

/// Axis of a capsule.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

/// A capsule collider: `Height` end to end (caps included, 2 by default) along `Direction` (local Y by
/// default) and `Radius` (0.5). The height scales with that axis, the radius with the larger of the others.
class CapsuleCollider : public Collider {
public:
    /// The radius in local units.
    float GetRadius() const { return _radius; }
    /// Sets the radius.
    void SetRadius(float radius);
    /// End-to-end height in local units (never less than twice the radius).
    float GetHeight() const { return _height; }
    /// Sets the height.
    void SetHeight(float height);
    /// The capsule's axis.
    CapsuleDirection GetDirection() const { return _direction; }
    /// Sets the axis.
    void SetDirection(CapsuleDirection direction);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

/// A Bullet capsule of world `radius` and end-to-end `height` along `axis` (0, 1, 2).
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, int axis);

}  // namespace eng
