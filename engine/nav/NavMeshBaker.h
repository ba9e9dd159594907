#pragma once

#include <vector>

struct dtTileCacheCompressor;

namespace eng {

struct NavMeshBuildSettings;
struct NavMeshGeometry;

/// The Recast half of a bake: voxelises the geometry that touches one tile and cuts it into the
/// height layers a tile cache stores (one per floor: the field under the wall and the wall top are two).
class NavMeshBaker {
public:
    /// One compressed layer, allocated with dtAlloc (the tile cache takes it and frees it).
    struct Layer {
        unsigned char* Data = nullptr;
        int Size = 0;
    };

    /// Prepares a bake of `geometry` (kept by reference: it must outlive the baker). The grid starts at
    /// `origin` (x, y, z: the geometry's lower bounds) and its tiles are settings.TileSize cells wide.
    NavMeshBaker(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                 const float* boundsMin, const float* boundsMax);

    /// The layers of tile (tx, ty), compressed with `compressor`; empty where nothing is walkable. Throws
    /// std::runtime_error when Recast runs out of memory.
    std::vector<Layer> BuildTileLayers(int tx, int ty, dtTileCacheCompressor& compressor) const;

private:
    const NavMeshGeometry& _geometry;
    const NavMeshBuildSettings& _settings;
    float _boundsMin[3];
    float _boundsMax[3];
};

}  // namespace eng
