#pragma once

#include <glm/vec3.hpp>

namespace eng {

/// How a navigation mesh is baked and what its crowd holds. Lengths in metres, angles in degrees.
struct NavMeshBuildSettings {
    /// Radius of the agents the mesh is baked for: walkable areas keep this far from edges and walls.
    float AgentRadius = 0.5f;
    /// Height the agents need above a walkable surface.
    float AgentHeight = 2.0f;
    /// Highest ledge an agent steps up.
    float AgentMaxClimb = 0.4f;
    /// Steepest walkable slope.
    float AgentMaxSlope = 45.0f;
    /// Size of a voxel across; smaller is finer and slower to bake.
    float CellSize = 0.2f;
    /// Height of a voxel.
    float CellHeight = 0.1f;
    /// Width of a tile in voxels; a carving obstacle rebuilds the tiles it touches.
    int TileSize = 48;
    /// Agents the crowd can hold at once; enabling one more fails.
    int MaxAgents = 256;
    /// Carving obstacles the mesh can hold at once.
    int MaxObstacles = 128;
    /// Half size of the box searched around a point for the nearest mesh polygon (placing an agent,
    /// a destination, the ends of a path query).
    glm::vec3 QueryExtents{1.0f, 2.0f, 1.0f};
};

}  // namespace eng
