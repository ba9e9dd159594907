#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

/// Draws a mesh at its transform with its materials (the first one shades the mesh).
class MeshRenderer : public Component {
public:
    /// The mesh drawn (shared between renderers).
    std::shared_ptr<Mesh> SharedMesh;

    /// Makes a renderer of a primitive with a new lit material.
    static MeshRenderer* AddPrimitive(class GameObject& object, PrimitiveType type, const glm::vec4& color);

    /// The first material, copied for this renderer on first use so that edits stay local.
    Material* GetMaterial();
    /// The renderer's materials, each copied on first use.
    std::vector<Material*> GetMaterials();
    /// The first material as assigned (shared with other renderers).
    const std::shared_ptr<Material>& GetSharedMaterial() const;
    /// Replaces every material with `material` (shared).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The material list as assigned (its own copies where GetMaterial(s) made them).
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return _materials; }
    /// Replaces the material list (shared).
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// Draws only while true.
    bool Visible = true;

    /// Weight of the mesh's blend shape `index`, 0 to 100 (0 for a shape not set or not there).
    float GetBlendShapeWeight(int index) const;
    /// Sets the weight of blend shape `index`; an index the mesh has no shape for is ignored.
    void SetBlendShapeWeight(int index, float weight);
    /// The mesh's vertex positions with every weighted blend shape applied.
    std::vector<glm::vec3> BlendedPositions() const;

    /// Every enabled renderer.
    static const std::vector<MeshRenderer*>& AllRenderers();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _owned;
    std::vector<float> _blendWeights;
};

}  // namespace eng
