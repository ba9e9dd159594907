#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace eng {

class Mesh;

/// A collider of a mesh's triangles (for walkable ground and walls), or of their convex hull when `Convex`
/// (which may also be a trigger's shape or move as a dynamic body). With no mesh set, it takes the mesh of
/// a MeshRenderer on its object when it is enabled. Two non-convex mesh colliders never touch each other.
class MeshCollider : public Collider {
public:
    /// The mesh (shared; its triangles are read when the shape is built).
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return _mesh; }
    /// Sets the mesh.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    /// True when the collider is the mesh's convex hull.
    bool IsConvex() const { return _convex; }
    /// Switches between triangles and convex hull.
    void SetConvex(bool convex);

    void OnEnable() override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;
    bool CanBeDynamic() const override { return _convex; }

private:
    std::shared_ptr<Mesh> _mesh;
    bool _convex = false;
};

}  // namespace eng
