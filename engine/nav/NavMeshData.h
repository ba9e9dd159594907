#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/nav/NavMeshBuildSettings.h"

class dtTileCache;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace eng {

struct NavMeshGeometry;
class NavMeshPath;
struct NavMeshHit;

/// A baked navigation mesh: Detour tiles kept in a tile cache (so that carving obstacles can rebuild
/// the tiles they touch) and a query object for path and position searches.
class NavMeshData {
public:
    /// Obstacle handle (0: none).
    using ObstacleId = std::uint32_t;

    /// Bakes `geometry` with `settings`. Returns null when no walkable polygon came out. Settings out of
    /// range (cell sizes not positive, a tile size outside 8..200, no room for agents) throw
    /// std::invalid_argument.
    static std::unique_ptr<NavMeshData> Bake(const NavMeshGeometry& geometry,
                                             const NavMeshBuildSettings& settings);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// The settings it was baked with.
    const NavMeshBuildSettings& Settings() const { return _settings; }
    /// The Detour mesh (for the crowd).
    dtNavMesh& DetourMesh() const { return *_navMesh; }
    /// The query object (for corridor edits of the crowd's agents).
    dtNavMeshQuery& Query() const { return *_query; }
    /// The filter every query uses: all walkable polygons.
    const dtQueryFilter& Filter() const { return _filter; }
    /// Number of walkable polygons over all tiles.
    int PolygonCount() const;

    /// The polygon nearest `point` inside the box of half size `extents`; false (ref 0) when none.
    bool FindNearest(const glm::vec3& point, const glm::vec3& extents, dtPolyRef& ref,
                     glm::vec3& nearest) const;
    /// The nearest mesh point within `maxDistance` of `point`.
    bool SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) const;
    /// A path from `from` to `to`: true with a complete or partial path in `path`, false (path invalid)
    /// when either end is not within the query extents of the mesh.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;

    /// Length of the straight path from `start` to `end` through `polys` (a path corridor); counts at most
    /// NavMeshPath::MAX_CORNERS corners.
    float StraightPathLength(const float* start, const float* end, const dtPolyRef* polys,
                             int polyCount) const;

    /// Adds an upright cylinder standing on `base`; 0 (and a warning) when the obstacle store is full.
    ObstacleId AddCylinderObstacle(const glm::vec3& base, float radius, float height);
    /// Adds a box turned `yawRadians` about y; 0 (and a warning) when the store is full.
    ObstacleId AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yawRadians);
    /// Removes an obstacle (0 and unknown ids are ignored).
    void RemoveObstacle(ObstacleId id);
    /// Rebuilds the tiles that obstacles added or removed since the last call touch; true when it
    /// changed the mesh.
    bool UpdateObstacles();

private:
    NavMeshData() = default;
    template <typename AddCall>
    ObstacleId Add(AddCall add);

    NavMeshBuildSettings _settings;
    std::unique_ptr<dtTileCacheAlloc> _alloc;
    std::unique_ptr<dtTileCacheCompressor> _compressor;
    std::unique_ptr<dtTileCacheMeshProcess> _meshProcess;
    dtNavMesh* _navMesh = nullptr;
    dtTileCache* _tileCache = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtQueryFilter _filter;
    bool _obstaclesChanged = false;
};

}  // namespace eng
