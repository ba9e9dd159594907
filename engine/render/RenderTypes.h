#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace eng {

class Mesh;
class Material;

/// Kinds of light.
enum class LightType { Directional, Point };

/// One light as the shader sees it.
struct LightData {
    LightType Type = LightType::Directional;
    glm::vec3 Direction{0.0f, -1.0f, 0.0f};
    glm::vec3 Position{0.0f};
    glm::vec3 Color{1.0f};
    float Intensity = 1.0f;
    float Range = 10.0f;
};

/// The lights of a frame; the shader uses at most MAX_LIGHTS of them.
struct FrameLighting {
    static constexpr int MAX_LIGHTS = 4;
    glm::vec3 Ambient{0.35f};
    std::vector<LightData> Lights;
};

/// One mesh to draw.
struct MeshDraw {
    const Mesh* MeshData = nullptr;
    const Material* MaterialData = nullptr;
    glm::mat4 Model{1.0f};
};

/// Distance fog as the shader applies it.
struct FogData {
    bool Enabled = false;
    glm::vec4 Color{0.5f, 0.5f, 0.5f, 1.0f};
    /// 1 linear, 2 exponential, 3 exponential squared.
    int Mode = 1;
    float Density = 0.01f;
    float Start = 0.0f;
    float End = 300.0f;
};

/// What a camera sees and how it clears.
struct CameraView {
    glm::mat4 View{1.0f};
    glm::mat4 Projection{1.0f};
    glm::vec3 Position{0.0f};
    glm::vec4 ClearColor{0.19f, 0.3f, 0.47f, 1.0f};
    bool ClearColorBuffer = true;
    /// When set (and the colour buffer is cleared), a sky gradient from Horizon to Zenith replaces the clear
    /// colour.
    bool Sky = false;
    glm::vec4 SkyZenith{0.25f, 0.45f, 0.8f, 1.0f};
    glm::vec4 SkyHorizon{0.85f, 0.9f, 0.95f, 1.0f};
    FogData Fog;
    /// When set, meshes cast flat shadows onto the ground plane (y = 0) along ShadowDirection.
    bool Shadows = false;
    glm::vec3 ShadowDirection{0.0f, -1.0f, 0.0f};
    /// Multiplies what lies in shadow.
    glm::vec4 ShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    /// Post-processing strengths 0..1 (0 = off): darkened corners, and a warm colour grade.
    float Vignette = 0.0f;
    float ColorGrading = 0.0f;
};

}  // namespace eng
