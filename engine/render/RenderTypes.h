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

/// What a camera sees and how it clears.
struct CameraView {
    glm::mat4 View{1.0f};
    glm::mat4 Projection{1.0f};
    glm::vec3 Position{0.0f};
    glm::vec4 ClearColor{0.19f, 0.3f, 0.47f, 1.0f};
    bool ClearColorBuffer = true;
};

}  // namespace eng
