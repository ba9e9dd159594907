#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "engine/render/QualityRenderSettings.h"

namespace eng {
class Material;
}

// The look of a scene: skybox, shadow colour, light, fog, water and the material of its objects.
class LevelVisualSettings {
public:
    // Skybox
    std::shared_ptr<eng::Material> skyboxMaterial;
    // Light
    glm::vec4 shadowColor{0.41961f, 0.47843f, 0.62745f, 1.0f};
    glm::vec4 lightColor{1.0f, 1.0f, 1.0f, 1.0f};
    float lightIntensity = 1.0f;
    // Fog
    bool enableFog = false;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    eng::FogMode fogMode = eng::FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 200.0f;
    // Other
    std::shared_ptr<eng::Material> waterMaterial;
    std::shared_ptr<eng::Material> objectsMaterial;
};
