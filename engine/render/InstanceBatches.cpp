/*
 * Turns a list of draws into batches in two passes: opaque draws are grouped by hash wherever they
 * stand, then blended draws are appended in their given order. Both passes take slots from Next,
 * and _used marks how many slots belong to the current build. Each batch stores indices into the
 * draws, so it is meaningful only beside the vector that was given to Build.
 */
#include "engine/render/InstanceBatches.h"

#include <unordered_map>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

namespace {

bool IsTransparent(const Material& material) {
    return material.GetColor().a < 1.0f;
}

bool SameBatch(const InstanceBatch& batch, const MeshDraw& draw) {
    return batch.MeshData == draw.MeshData && batch.MaterialData->SameLookButEmission(*draw.MaterialData);
}

}  // namespace

// Recycles a slot from the previous build if one is left; clearing Draws keeps its capacity. The
// reference lasts only until a later call grows _batches.
InstanceBatch& InstanceBatches::Next(const MeshDraw& draw, bool transparent) {
    if (_used == _batches.size()) _batches.emplace_back();
    InstanceBatch& batch = _batches[_used++];
    batch.MeshData = draw.MeshData;
    batch.MaterialData = draw.MaterialData;
    batch.Draws.clear();
    batch.Transparent = transparent;
    return batch;
}

void InstanceBatches::Build(const std::vector<MeshDraw>& draws) {
    _used = 0;
    // Opaque batches by mesh and look hash; equal hashes are checked property by property.
    std::unordered_multimap<std::size_t, std::size_t> opaque;
    opaque.reserve(64);
    for (uint32_t i = 0; i < draws.size(); ++i) {
        const MeshDraw& draw = draws[i];
        if (!draw.MeshData || !draw.MaterialData || draw.MeshData->Indices.empty()) continue;
        if (IsTransparent(*draw.MaterialData)) continue;
        const std::size_t key = draw.MaterialData->LookHash() ^ (draw.MeshData->Id() * 0x9e3779b97f4a7c15ull);
        // _used stands for "not found". It is also the index Next fills, so found is right for a
        // new batch too.
        std::size_t found = _used;
        const auto [first, last] = opaque.equal_range(key);
        for (auto it = first; it != last && found == _used; ++it)
            if (SameBatch(_batches[it->second], draw)) found = it->second;
        if (found == _used) {
            Next(draw, false);
            opaque.emplace(key, found);
        }
        _batches[found].Draws.push_back(i);
    }
    bool inRun = false;
    for (uint32_t i = 0; i < draws.size(); ++i) {
        const MeshDraw& draw = draws[i];
        if (!draw.MeshData || !draw.MaterialData || draw.MeshData->Indices.empty()) continue;
        if (!IsTransparent(*draw.MaterialData)) continue;
        // Without inRun, the first blended draw would be compared with the last opaque batch, or
        // with index -1 when there is none.
        if (!inRun || !SameBatch(_batches[_used - 1], draw)) Next(draw, true);
        inRun = true;
        _batches[_used - 1].Draws.push_back(i);
    }
    // Drops slots left from a longer earlier build, which Batches() would otherwise still show.
    _batches.resize(_used);
}

}  // namespace eng
