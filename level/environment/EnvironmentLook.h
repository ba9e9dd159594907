#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

// The sky, fog and sunlight of one area's look; applied whenever its environment container is shown.
class EnvironmentLook : public eng::Component {
public:
    glm::vec4 SkyZenith{0.3f, 0.5f, 0.85f, 1.0f};
    glm::vec4 SkyHorizon{0.8f, 0.9f, 0.95f, 1.0f};
    glm::vec4 FogColor{0.75f, 0.85f, 0.9f, 1.0f};
    float FogStart = 30.0f;
    float FogEnd = 90.0f;
    glm::vec4 SunColor{1.0f, 0.96f, 0.84f, 1.0f};
    float SunIntensity = 1.0f;
    glm::vec4 ShadowColor{0.3f, 0.35f, 0.4f, 1.0f};

    void OnEnable() override { Apply(); }
    // Takes the sky and fog away again when this look was the one shown (the main menu has neither).
    void OnDisable() override;
    // Sets the scene-wide sky, fog and shadow colour and the scene's sun and camera background.
    void Apply();

private:
    static inline const EnvironmentLook* _shown = nullptr;
};
