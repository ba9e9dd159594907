#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

namespace {

// A triangle shape that owns its triangles (Bullet's shape only points at them).
struct TriangleStore {
    std::unique_ptr<btTriangleMesh> Triangles;
};
struct OwnedTriangleMeshShape : TriangleStore, btBvhTriangleMeshShape {
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : TriangleStore{std::move(triangles)}, btBvhTriangleMeshShape(Triangles.get(), true) {}
};

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    MarkShapeDirty();
}

void MeshCollider::SetConvex(bool convex) {
    if (_convex == convex) return;
    _convex = convex;
    MarkShapeDirty();
    // A hull may become a dynamic body and a triangle mesh may not: the Bullet object changes kind.
    if (IsInWorld()) {
        OnDisable();
        OnEnable();
    }
}

void MeshCollider::OnEnable() {
    if (!_mesh)
        if (auto* renderer = GetComponent<MeshRenderer>()) _mesh = renderer->SharedMesh;
    Collider::OnEnable();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec3& scale) {
    // No mesh yet (it is usually set right after the component is added): an empty shape until it is.
    if (!_mesh) return std::make_unique<btEmptyShape>();
    if (_mesh->Indices.size() < 3 || _mesh->Positions.empty()) {
        Log::Warning("MeshCollider on '" + GetName() + "' has no mesh triangles; it collides with nothing");
        return std::make_unique<btEmptyShape>();
    }
    if (_convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const glm::vec3& p : _mesh->Positions) {
            const glm::vec3 s = p * scale;
            hull->addPoint(btVector3(s.x, s.y, s.z), false);
        }
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        return hull;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    const auto& positions = _mesh->Positions;
    for (std::size_t i = 0; i + 2 < _mesh->Indices.size(); i += 3) {
        btVector3 v[3];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t index = _mesh->Indices[i + static_cast<std::size_t>(k)];
            valid = valid && index < positions.size();
            const glm::vec3 s = valid ? positions[index] * scale : glm::vec3(0.0f);
            v[k] = btVector3(s.x, s.y, s.z);
        }
        if (valid) triangles->addTriangle(v[0], v[1], v[2], false);
    }
    if (triangles->getNumTriangles() == 0) {
        Log::Warning("MeshCollider on '" + GetName() + "' has no valid triangles; it collides with nothing");
        return std::make_unique<btEmptyShape>();
    }
    return std::make_unique<OwnedTriangleMeshShape>(std::move(triangles));
}

}  // namespace eng
