#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace eng {

/// Whether a path reaches its target.
enum class NavMeshPathStatus {
    PathComplete,  ///< ends at the target
    PathPartial,   ///< ends at the reachable point nearest the target
    PathInvalid,   ///< no path (an end is off the mesh)
};

/// The corners of a path over the navigation mesh, from its start to its end: at most MAX_CORNERS
/// (a longer path keeps its first MAX_CORNERS corners). Reusable: a query replaces its contents without
/// allocating once its capacity is reached.
class NavMeshPath {
public:
    /// The most corners a path holds.
    static constexpr int MAX_CORNERS = 128;

    NavMeshPath() { _corners.reserve(MAX_CORNERS); }

    /// Status of the last query (invalid before any).
    NavMeshPathStatus Status() const { return _status; }
    /// The corners, start first.
    const std::vector<glm::vec3>& Corners() const { return _corners; }
    /// Copies up to `capacity` corners into `out`; returns how many it copied.
    int GetCornersNonAlloc(glm::vec3* out, int capacity) const;
    /// Drops the corners and marks the path invalid.
    void ClearCorners();
    /// Length along the corners.
    float Length() const;

private:
    friend class NavMeshData;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> _corners;
};

/// Where a position query met the navigation mesh.
struct NavMeshHit {
    /// The nearest point on the mesh.
    glm::vec3 Position{0.0f};
    /// Distance from the query point to Position.
    float Distance = 0.0f;
    /// True when a point was found.
    bool Hit = false;
};

}  // namespace eng
