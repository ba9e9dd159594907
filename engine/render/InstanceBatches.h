#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace eng {

/// Draws of one mesh whose materials look alike but for their emission: one instanced call.
struct InstanceBatch {
    const Mesh* MeshData = nullptr;
    /// The first draw's material; the others differ from it at most in emission.
    const Material* MaterialData = nullptr;
    /// Indices into the frame's draws, in the order they were given.
    std::vector<uint32_t> Draws;
    /// Blended ("_Color" alpha below 1): drawn after every opaque batch, in the order given.
    bool Transparent = false;
};

/// Groups a camera's mesh draws into instanced batches. Opaque draws of one mesh and one look (see
/// Material::SameLookButEmission) share a batch whatever lies between them, since the depth test makes
/// their order invisible; opaque batches come in the order of their first draw. Blended draws follow,
/// keeping their order: only a run of neighbours alike shares a batch, so nothing drawn between them
/// is drawn in a different order. Draws without a mesh, a material or triangles are left out.
class InstanceBatches {
public:
    /// Rebuilds the batches for `draws` (kept storage is reused from frame to frame).
    void Build(const std::vector<MeshDraw>& draws);
    /// The batches of the last Build, in drawing order.
    const std::vector<InstanceBatch>& Batches() const { return _batches; }

private:
    std::vector<InstanceBatch> _batches;
    std::size_t _used = 0;
    InstanceBatch& Next(const MeshDraw& draw, bool transparent);
};

}  // namespace eng
