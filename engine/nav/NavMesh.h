#pragma once

#include <glm/vec3.hpp>

namespace eng {

class NavMeshPath;
struct NavMeshHit;

/// Queries on the active surface's navigation mesh (NavigationSystem::ActiveSurface).
class NavMesh {
public:
    /// A path from `from` to `to` (each end snapped to the mesh within the surface's query extents):
    /// true with a complete or partial path of at most NavMeshPath::MAX_CORNERS corners; false, with
    /// the path cleared, without a mesh or when an end is off it.
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path);
    /// The mesh point nearest `point` within `maxDistance`; false (hit cleared) when there is none.
    static bool SamplePosition(const glm::vec3& point, NavMeshHit& hit, float maxDistance);
    /// True when an active surface holds a mesh.
    static bool HasData();
};

}  // namespace eng
