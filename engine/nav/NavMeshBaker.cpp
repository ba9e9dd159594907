/*
 * Turns the triangles near one tile of the grid into compressed Recast height layers.
 * BuildTileLayers derives the voxel grid from the settings, picks the triangles that overlap it,
 * rasterises them, filters and erodes the walkable cells, then splits the result into layers
 * packed in the tile cache's format. A Recast step that fails raises an exception, and the caller
 * owns the buffers that come back.
 */
#include "engine/nav/NavMeshBaker.h"

#include <DetourAlloc.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

namespace eng {

namespace {

// One overload per Recast type lets RecastPtr serve all three, so a throw from Require part way
// through a bake still releases the fields built so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, HeightfieldDeleter>;

// Recast reports failure by returning false or null, and the next step would read a half-built
// field; this turns such a result into an exception that names the step.
void Require(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("Navigation mesh bake failed: ") + step);
}

}  // namespace

// The settings are held by reference like the geometry, so they must outlive the baker too; the
// bounds are copied, three floats each.
NavMeshBaker::NavMeshBaker(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                           const float* boundsMin, const float* boundsMax)
    : _geometry(geometry), _settings(settings) {
    std::copy(boundsMin, boundsMin + 3, _boundsMin);
    std::copy(boundsMax, boundsMax + 3, _boundsMax);
}

std::vector<NavMeshBaker::Layer> NavMeshBaker::BuildTileLayers(int tx, int ty,
                                                               dtTileCacheCompressor& compressor) const {
    const NavMeshBuildSettings& s = _settings;
    rcConfig cfg{};
    cfg.cs = s.CellSize;
    cfg.ch = s.CellHeight;
    cfg.walkableSlopeAngle = s.AgentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding errs towards less walkable
    // space. With the default settings 2.0 / 0.1 gives 20 cells, 0.4 / 0.1 gives 4, and 0.5 / 0.2
    // = 2.5 becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / s.CellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.AgentMaxClimb / s.CellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / s.CellSize));
    cfg.tileSize = s.TileSize;
    // Cells beyond the tile's edge are voxelised too, so that erosion and ledges match across tiles.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    const float tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    // With the default settings a tile is 9.6 m wide and the border 6 cells or 1.2 m, so the field
    // of tile 1 runs from 8.4 m to 20.4 m past the grid's origin.
    cfg.bmin[0] =
        _boundsMin[0] + static_cast<float>(tx) * tileWidth - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[1] = _boundsMin[1];
    cfg.bmin[2] =
        _boundsMin[2] + static_cast<float>(ty) * tileWidth - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[0] = cfg.bmin[0] + static_cast<float>(cfg.width) * cfg.cs;
    cfg.bmax[1] = _boundsMax[1];
    cfg.bmax[2] = cfg.bmin[2] + static_cast<float>(cfg.height) * cfg.cs;

    // The triangles whose bounds overlap the tile (with its border).
    const float* verts = _geometry.Vertices.data();
    std::vector<int> tris;
    // Maps a kept triangle back to its index in the geometry: dropping triangles renumbers them,
    // while Walkable is indexed by the original number.
    std::vector<int> sourceTriangle;
    std::vector<unsigned char> areas;
    for (int t = 0; t < _geometry.TriangleCount(); ++t) {
        const int* tri = &_geometry.Triangles[static_cast<std::size_t>(t) * 3];
        float lo[2] = {verts[tri[0] * 3], verts[tri[0] * 3 + 2]};
        float hi[2] = {lo[0], lo[1]};
        for (int k = 1; k < 3; ++k) {
            lo[0] = std::min(lo[0], verts[tri[k] * 3]);
            hi[0] = std::max(hi[0], verts[tri[k] * 3]);
            lo[1] = std::min(lo[1], verts[tri[k] * 3 + 2]);
            hi[1] = std::max(hi[1], verts[tri[k] * 3 + 2]);
        }
        // Strict comparisons keep a triangle that just touches the boundary. Height is not tested,
        // as the field spans the full height of the bounds.
        if (hi[0] < cfg.bmin[0] || lo[0] > cfg.bmax[0] || hi[1] < cfg.bmin[2] || lo[1] > cfg.bmax[2])
            continue;
        tris.insert(tris.end(), tri, tri + 3);
        sourceTriangle.push_back(t);
    }
    if (tris.empty()) return {};

    rcContext ctx(false);
    const int triCount = static_cast<int>(tris.size() / 3);
    // Recast marks the triangles gentle enough to walk on and leaves the other entries alone, so
    // they all have to start as unwalkable.
    areas.assign(static_cast<std::size_t>(triCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, _geometry.VertexCount(), tris.data(),
                            triCount, areas.data());
    // Blocking sources take space but are never walked on, whatever their slope.
    for (std::size_t k = 0; k < sourceTriangle.size(); ++k) {
        if (!_geometry.Walkable[static_cast<std::size_t>(sourceTriangle[k])]) areas[k] = RC_NULL_AREA;
    }

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    Require(
        solid && rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
        "height field");
    Require(rcRasterizeTriangles(&ctx, verts, _geometry.VertexCount(), tris.data(), areas.data(), triCount,
                                 *solid, cfg.walkableClimb),
            "rasterisation");
    // The order matters: this filter can make low steps walkable again, which would undo the ledge
    // filter's work if it ran after it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    Require(
        compact && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact),
        "compact height field");
    Require(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact), "erosion");

    RecastPtr<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
    Require(layers && rcBuildHeightfieldLayers(&ctx, *compact, cfg.borderSize, cfg.walkableHeight, *layers),
            "height layers");

    std::vector<Layer> result;
    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        std::copy(layer.bmin, layer.bmin + 3, header.bmin);
        std::copy(layer.bmax, layer.bmax + 3, header.bmax);
        // The header keeps cell counts in single bytes. Layers leave out the border, so they are
        // one tile wide, and NavMeshData::Bake limits that to 200 cells.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        Layer out;
        const dtStatus status = dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas,
                                                      layer.cons, &out.Data, &out.Size);
        if (dtStatusFailed(status)) {
            // Layer is a bare pointer and size without a destructor, so the buffers already made
            // have to be freed by hand before the throw.
            for (Layer& made : result) dtFree(made.Data);
            throw std::runtime_error("Navigation mesh bake failed: tile layer");
        }
        result.push_back(out);
    }
    return result;
}

}  // namespace eng
