#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace eng {

/// Shadow casting of a light.
enum class LightShadows { None, Hard, Soft };

/// A light of the scene: directional (along its transform's forward) or point.
class Light : public Component {
public:
    /// Directional or point.
    LightType Type = LightType::Directional;
    /// Colour (alpha unused).
    glm::vec4 Color{1.0f, 0.96f, 0.84f, 1.0f};
    /// Brightness multiplier.
    float Intensity = 1.0f;
    /// Reach of a point light in world units.
    float Range = 10.0f;
    /// Shadow mode; a directional light other than None casts flat ground shadows when the quality level
    /// allows.
    LightShadows Shadows = LightShadows::Soft;

    /// Every enabled light, in the order they were enabled.
    static const std::vector<Light*>& AllLights();
    /// The light as the shader takes it.
    LightData ToData() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace eng
