#pragma once

#include "engine/physics/Collider.h"

namespace eng {

/// A box collider: `Size` on each local axis (1 x 1 x 1 by default), scaled by the transform.
class BoxCollider : public Collider {
public:
    /// Full size on each local axis.
    const glm::vec3& GetSize() const { return _size; }
    /// Sets the size.
    void SetSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;

private:
    glm::vec3 _size{1.0f};
};

}  // namespace eng
