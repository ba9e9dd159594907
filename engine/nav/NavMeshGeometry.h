#pragma once

#include <vector>

namespace eng {

/// World-space triangles gathered for a bake, each marked walkable or blocking.
struct NavMeshGeometry {
    /// x, y, z per vertex.
    std::vector<float> Vertices;
    /// Three vertex indices per triangle.
    std::vector<int> Triangles;
    /// Per triangle: true where agents may walk (when the slope allows), false where the geometry only
    /// takes space away (pillars, the sides of a wall).
    std::vector<bool> Walkable;

    /// Number of vertices.
    int VertexCount() const { return static_cast<int>(Vertices.size() / 3); }
    /// Number of triangles.
    int TriangleCount() const { return static_cast<int>(Triangles.size() / 3); }
};

}  // namespace eng
