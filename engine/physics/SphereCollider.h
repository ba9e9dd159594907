#pragma once

#include "engine/physics/Collider.h"

namespace eng {

/// A sphere collider of `Radius` (0.5 by default), scaled by the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    /// The radius in local units.
    float GetRadius() const { return _radius; }
    /// Sets the radius.
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;

private:
    float _radius = 0.5f;
};

}  // namespace eng
