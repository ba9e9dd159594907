/*
 * Forwards path and nearest-point queries to the active surface's mesh data, clearing the caller's
 * result first so that nothing stale remains when there is no surface.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace eng {

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) {
    path.ClearCorners();
    NavMeshSurface* surface = NavigationSystem::ActiveSurface();
    return surface && surface->Data()->CalculatePath(from, to, path);
}

bool NavMesh::SamplePosition(const glm::vec3& point, NavMeshHit& hit, float maxDistance) {
    hit = NavMeshHit{};
    NavMeshSurface* surface = NavigationSystem::ActiveSurface();
    return surface && surface->Data()->SamplePosition(point, maxDistance, hit);
}

bool NavMesh::HasData() {
    // An active surface counts as holding a mesh; the queries above rely on the same rule.
    return NavigationSystem::ActiveSurface() != nullptr;
}

}  // namespace eng
