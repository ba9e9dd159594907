/*
 * Bakes geometry into a Detour navigation mesh, answers position and path queries on it, and lets
 * obstacles cut holes in it. Bake fixes the grid, sets up the tile cache and the mesh, fills the
 * cache with the baker's layers, builds mesh tiles from them and creates the query last. Adding or
 * removing an obstacle queues a change in the cache, and the mesh keeps its shape until
 * UpdateObstacles runs. The searches share one Detour query object and write to its node pool
 * although they are const, so they must not run on two threads at once.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshPath.h"

namespace eng {

namespace {

// The query filter includes this bit alone, so searches pass over a polygon unless WalkableFlags
// has set it.
constexpr unsigned short POLY_FLAG_WALK = 1;
// An average, not a limit per column: the whole grid shares one pool of tiles, so a tall column
// can use what flat ones leave.
constexpr int EXPECTED_LAYERS_PER_TILE = 4;
constexpr int MAX_PATH_POLYS = 1024;
constexpr int QUERY_NODES = 4096;

// Tiles are small and stay in memory: they are stored as they are.
class StoreCompressor : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Every polygon the tile cache builds is walkable ground.
class WalkableFlags : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyFlags[i] = POLY_FLAG_WALK;
        }
    }
};

// Rejects values the grid arithmetic cannot work with; the cell sizes, for one, are divisors. The
// float tests are negated so that NaN, for which such comparisons are false, is rejected as well.
// A radius of 0 passes.
void Validate(const NavMeshBuildSettings& s) {
    if (!(s.CellSize > 0.0f) || !(s.CellHeight > 0.0f))
        throw std::invalid_argument("NavMesh bake: cell sizes must be positive");
    // The upper limit keeps a layer's cell counts within the single bytes of the tile header.
    if (s.TileSize < 8 || s.TileSize > 200)
        throw std::invalid_argument("NavMesh bake: tile size must be in 8..200");
    if (!(s.AgentRadius >= 0.0f) || !(s.AgentHeight > 0.0f) || s.MaxAgents < 1 || s.MaxObstacles < 1)
        throw std::invalid_argument("NavMesh bake: agent size and capacities must be positive");
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::Bake(const NavMeshGeometry& geometry,
                                               const NavMeshBuildSettings& settings) {
    Validate(settings);
    if (geometry.TriangleCount() == 0) return nullptr;
    float bmin[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max()};
    float bmax[3] = {-bmin[0], -bmin[1], -bmin[2]};
    for (std::size_t i = 0; i < geometry.Vertices.size(); ++i) {
        // Vertices is a flat x, y, z list, so i % 3 picks the axis.
        bmin[i % 3] = std::min(bmin[i % 3], geometry.Vertices[i]);
        bmax[i % 3] = std::max(bmax[i % 3], geometry.Vertices[i]);
    }
    // Room above the highest floor for the agents standing on it.
    bmax[1] += settings.AgentHeight;
    // Voxel tops round up: starting the grid a hair above the lowest point keeps a floor that lies a
    // whole number of cells above it from rounding up by one more cell.
    bmin[1] += settings.CellHeight * 0.01f;

    const float tileWidth = static_cast<float>(settings.TileSize) * settings.CellSize;
    // A floor 50 m wide with the default 9.6 m tiles gives 50 / 9.6 = 5.2, hence 6 tiles. The
    // minimum of 1 covers geometry with no extent along an axis.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWidth)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWidth)));

    // The constructor is private, so make_unique cannot reach it. If a later step throws, this
    // pointer destroys the half-built object; Detour's free functions ignore the members that are
    // still null.
    std::unique_ptr<NavMeshData> data(new NavMeshData());
    data->_settings = settings;
    data->_alloc = std::make_unique<dtTileCacheAlloc>();
    data->_compressor = std::make_unique<StoreCompressor>();
    data->_meshProcess = std::make_unique<WalkableFlags>();
    data->_filter.setIncludeFlags(POLY_FLAG_WALK);
    data->_filter.setExcludeFlags(0);

    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, bmin);
    tcp.cs = settings.CellSize;
    tcp.ch = settings.CellHeight;
    tcp.width = settings.TileSize;
    tcp.height = settings.TileSize;
    tcp.walkableHeight = settings.AgentHeight;
    tcp.walkableRadius = settings.AgentRadius;
    tcp.walkableClimb = settings.AgentMaxClimb;
    tcp.maxSimplificationError = 1.3f;
    tcp.maxTiles = tilesX * tilesZ * EXPECTED_LAYERS_PER_TILE;
    tcp.maxObstacles = settings.MaxObstacles;
    data->_tileCache = dtAllocTileCache();
    if (!data->_tileCache ||
        dtStatusFailed(data->_tileCache->init(&tcp, data->_alloc.get(), data->_compressor.get(),
                                              data->_meshProcess.get())))
        throw std::runtime_error("Navigation mesh bake failed: tile cache");

    // A 32-bit polygon reference is split into salt, tile and polygon bits, and Detour's init
    // refuses fewer than 10 salt bits, so tiles and polygons share 22. For 144 cache tiles the
    // next power of two is 256: 8 tile bits, which leaves 14 polygon bits or 16384 polygons per
    // tile. The cap of 14 keeps at least 8 bits for polygons.
    const int tileBits =
        std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned int>(tcp.maxTiles)))), 14);
    dtNavMeshParams nmp{};
    dtVcopy(nmp.orig, bmin);
    nmp.tileWidth = tileWidth;
    nmp.tileHeight = tileWidth;
    nmp.maxTiles = 1 << tileBits;
    nmp.maxPolys = 1 << (22 - tileBits);
    data->_navMesh = dtAllocNavMesh();
    if (!data->_navMesh || dtStatusFailed(data->_navMesh->init(&nmp)))
        throw std::runtime_error("Navigation mesh bake failed: mesh");

    const NavMeshBaker baker(geometry, settings, bmin, bmax);
    for (int ty = 0; ty < tilesZ; ++ty) {
        for (int tx = 0; tx < tilesX; ++tx) {
            for (const NavMeshBaker::Layer& layer : baker.BuildTileLayers(tx, ty, *data->_compressor)) {
                // On success the cache owns the buffer and frees it later. On failure it still
                // belongs to this loop, which frees it and goes on without that layer.
                if (dtStatusFailed(data->_tileCache->addTile(layer.Data, layer.Size,
                                                             DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                    dtFree(layer.Data);
                    Log::Warning("NavMesh bake: no room for a tile layer; part of the mesh is missing");
                }
            }
        }
    }
    for (int ty = 0; ty < tilesZ; ++ty) {
        for (int tx = 0; tx < tilesX; ++tx) data->_tileCache->buildNavMeshTilesAt(tx, ty, data->_navMesh);
    }
    // Geometry that is too steep, too narrow or entirely blocking ends here, before a query
    // exists.
    if (data->PolygonCount() == 0) return nullptr;

    data->_query = dtAllocNavMeshQuery();
    if (!data->_query || dtStatusFailed(data->_query->init(data->_navMesh, QUERY_NODES)))
        throw std::runtime_error("Navigation mesh bake failed: query");
    return data;
}

// The query points at the mesh, so it goes first. The allocator, compressor and mesh process are
// destroyed after this body, so the cache still has them while it is freed.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(_query);
    dtFreeTileCache(_tileCache);
    dtFreeNavMesh(_navMesh);
}

int NavMeshData::PolygonCount() const {
    int count = 0;
    const dtNavMesh& mesh = *_navMesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

bool NavMeshData::FindNearest(const glm::vec3& point, const glm::vec3& extents, dtPolyRef& ref,
                              glm::vec3& nearest) const {
    ref = 0;
    float out[3];
    // Detour reports success even when the box holds no polygon and then leaves out unset; a ref
    // of 0 is what tells. On failure nearest keeps its old value.
    if (dtStatusFailed(_query->findNearestPoly(&point.x, &extents.x, &_filter, &ref, out)) || ref == 0)
        return false;
    nearest = glm::vec3(out[0], out[1], out[2]);
    return true;
}

bool NavMeshData::SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    if (!FindNearest(point, glm::vec3(maxDistance), ref, nearest)) return false;
    const float distance = glm::distance(point, nearest);
    // The search box is a cube, and its corners reach past maxDistance: with 1 m, a point 0.9 m
    // away in both x and z is inside the cube but 1.27 m off, so it is refused.
    if (distance > maxDistance) return false;
    hit = NavMeshHit{nearest, distance, true};
    return true;
}

// Works in two stages: findPath gives the chain of polygons between the two ends, then
// findStraightPath pulls a taut line through that chain to get the corners.
bool NavMeshData::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
    path.ClearCorners();
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 start, end;
    if (!FindNearest(from, _settings.QueryExtents, startRef, start) ||
        !FindNearest(to, _settings.QueryExtents, endRef, end))
        return false;
    dtPolyRef polys[MAX_PATH_POLYS];
    int polyCount = 0;
    _query->findPath(startRef, endRef, &start.x, &end.x, &_filter, polys, &polyCount, MAX_PATH_POLYS);
    if (polyCount == 0) return false;
    // If the target cannot be reached, or the search runs out of nodes or of room in polys, the
    // chain stops at another polygon. The end is then moved to the point of that polygon nearest
    // the target, so that the line ends on the chain.
    const bool complete = polys[polyCount - 1] == endRef;
    if (!complete) {
        float closest[3];
        _query->closestPointOnPoly(polys[polyCount - 1], &end.x, closest, nullptr);
        end = glm::vec3(closest[0], closest[1], closest[2]);
    }
    float corners[NavMeshPath::MAX_CORNERS * 3];
    int cornerCount = 0;
    _query->findStraightPath(&start.x, &end.x, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                             NavMeshPath::MAX_CORNERS);
    for (int i = 0; i < cornerCount; ++i)
        path._corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path._status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return cornerCount > 0;
}

// The first corner is start clamped to its polygon, so the first term of the sum is zero unless
// start lies outside it. No corners give a length of 0.
float NavMeshData::StraightPathLength(const float* start, const float* end, const dtPolyRef* polys,
                                      int polyCount) const {
    float corners[NavMeshPath::MAX_CORNERS * 3];
    int count = 0;
    _query->findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr, &count,
                             NavMeshPath::MAX_CORNERS);
    float length = 0.0f;
    const float* previous = start;
    for (int i = 0; i < count; ++i) {
        length += dtVdist(previous, &corners[i * 3]);
        previous = &corners[i * 3];
    }
    return length;
}

// Takes the cache call as a callable so that it can be made twice. The update before the retry
// does not return early, because a full queue means that an earlier change has set
// _obstaclesChanged. A full obstacle store fails with a different status and is not retried.
template <typename AddCall>
NavMeshData::ObstacleId NavMeshData::Add(AddCall add) {
    dtObstacleRef ref = 0;
    dtStatus status = add(&ref);
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        // The cache queues a limited number of changes between updates: apply the queued ones, then retry.
        UpdateObstacles();
        status = add(&ref);
    }
    if (dtStatusFailed(status)) {
        Log::Warning("NavMeshObstacle: the navigation mesh holds no more obstacles");
        return 0;
    }
    _obstaclesChanged = true;
    return ref;
}

// The cylinder is placed by the centre of its bottom, the box by its middle.
NavMeshData::ObstacleId NavMeshData::AddCylinderObstacle(const glm::vec3& base, float radius, float height) {
    return Add([&](dtObstacleRef* ref) { return _tileCache->addObstacle(&base.x, radius, height, ref); });
}

NavMeshData::ObstacleId NavMeshData::AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents,
                                                    float yawRadians) {
    return Add([&](dtObstacleRef* ref) {
        return _tileCache->addBoxObstacle(&center.x, &halfExtents.x, yawRadians, ref);
    });
}

void NavMeshData::RemoveObstacle(ObstacleId id) {
    if (id == 0) return;
    // This queues the removal; the hole closes when the touched tiles are rebuilt.
    dtStatus status = _tileCache->removeObstacle(id);
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        UpdateObstacles();
        status = _tileCache->removeObstacle(id);
    }
    if (dtStatusSucceed(status)) _obstaclesChanged = true;
}

// Rebuilt tiles get new polygon references, so a reference obtained before a call that returns
// true may no longer be valid.
bool NavMeshData::UpdateObstacles() {
    if (!_obstaclesChanged) return false;
    _obstaclesChanged = false;
    // The cache rebuilds one tile per call: run it until every touched tile is done, so that a carve
    // takes effect in the frame it was made.
    bool upToDate = false;
    // The guard ends the loop even if the cache never reports that it is up to date.
    for (int guard = 0; !upToDate && guard < 4096; ++guard) {
        if (dtStatusFailed(_tileCache->update(0.0f, _navMesh, &upToDate))) break;
    }
    return true;
}

}  // namespace eng
