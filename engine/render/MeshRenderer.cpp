/*
 * Manages which materials a renderer shares and which it has copied, keeps the list of enabled
 * renderers, and applies blend shapes on the CPU. _owned runs parallel to _materials: a false
 * entry means the material may be shared and must be cloned before it is handed out for editing.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace eng {

namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

// Gives GetSharedMaterial a null pointer that outlives the call, since it returns a reference.
const std::shared_ptr<Material>& NoMaterial() {
    static const std::shared_ptr<Material> none;
    return none;
}

}  // namespace

MeshRenderer* MeshRenderer::AddPrimitive(GameObject& object, PrimitiveType type, const glm::vec4& color) {
    // One mesh per shape, built on first use and kept for the whole run, so primitives of a shape
    // can share a batch. The enum value is the index: a sixth PrimitiveType needs a larger array.
    static std::shared_ptr<Mesh> meshes[5];
    auto& mesh = meshes[static_cast<int>(type)];
    if (!mesh) mesh = Mesh::CreatePrimitive(type);
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->SharedMesh = mesh;
    auto material = std::make_shared<Material>("Lit");
    material->SetColor(color);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// Clones once and returns the same copy afterwards. A null first slot gives null and stays
// unowned. The raw pointer does not keep the material alive once the list is replaced.
Material* MeshRenderer::GetMaterial() {
    if (_materials.empty()) return nullptr;
    if (!_owned[0] && _materials[0]) {
        _materials[0] = _materials[0]->Clone();
        _owned[0] = true;
    }
    return _materials[0].get();
}

std::vector<Material*> MeshRenderer::GetMaterials() {
    std::vector<Material*> result;
    for (size_t i = 0; i < _materials.size(); ++i) {
        if (!_owned[i] && _materials[i]) {
            _materials[i] = _materials[i]->Clone();
            _owned[i] = true;
        }
        result.push_back(_materials[i].get());
    }
    return result;
}

const std::shared_ptr<Material>& MeshRenderer::GetSharedMaterial() const {
    return _materials.empty() ? NoMaterial() : _materials[0];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterials({std::move(material)});
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    // Assigned materials count as shared again, so the next GetMaterial makes a fresh copy and
    // pointers from earlier calls no longer lead to what is drawn.
    _owned.assign(_materials.size(), false);
}

// The reference is to the live list: enabling or disabling a renderer while iterating over it
// invalidates the iterators.
const std::vector<MeshRenderer*>& MeshRenderer::AllRenderers() {
    return Registry();
}

void MeshRenderer::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void MeshRenderer::OnDisable() {
    auto& renderers = Registry();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

void MeshRenderer::OnDestroy() {
    OnDisable();
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _blendWeights.size()) return 0.0f;
    return _blendWeights[static_cast<std::size_t>(index)];
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!SharedMesh || index < 0 || static_cast<std::size_t>(index) >= SharedMesh->BlendShapes.size()) return;
    // Grows only as far as the highest index set, filling the gap with zero weights.
    if (_blendWeights.size() <= static_cast<std::size_t>(index))
        _blendWeights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    _blendWeights[static_cast<std::size_t>(index)] = weight;
}

// Works on a copy, so the shared mesh stays as it is. At weight 50, a delta of (0, 2, 0) moves its
// vertex up by 1, and several shapes add up.
std::vector<glm::vec3> MeshRenderer::BlendedPositions() const {
    if (!SharedMesh) return {};
    std::vector<glm::vec3> positions = SharedMesh->Positions;
    // Both bounds are needed: SharedMesh is public and may have been swapped for one with fewer
    // shapes since the weights were set.
    for (std::size_t shape = 0; shape < _blendWeights.size() && shape < SharedMesh->BlendShapes.size();
         ++shape) {
        const float weight = _blendWeights[shape] / 100.0f;
        if (weight == 0.0f) continue;
        const auto& deltas = SharedMesh->BlendShapes[shape].DeltaPositions;
        for (std::size_t v = 0; v < positions.size() && v < deltas.size(); ++v)
            positions[v] += deltas[v] * weight;
    }
    return positions;
}

}  // namespace eng
