#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>

namespace eng {

class Material;

/// How fog thickens with distance.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// The scene-wide look the renderer reads each frame: skybox, fog and the shadow colour of
/// subtractive lighting. Set by scene code; kept until changed.
class QualityRenderSettings {
public:
    /// The skybox material, or null for none (the camera's clear colour shows).
    static std::shared_ptr<Material> Skybox();
    /// Sets the skybox material (null removes it).
    static void SetSkybox(std::shared_ptr<Material> skybox);

    /// Fog on or off (off by default).
    static bool Fog();
    static void SetFog(bool enabled);
    /// Fog colour (mid grey by default).
    static glm::vec4 FogColor();
    static void SetFogColor(const glm::vec4& color);
    /// Fog mode (linear by default).
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    /// Fog density for the exponential modes (0.01 by default).
    static float FogDensity();
    static void SetFogDensity(float density);
    /// Start and end distances of linear fog (0 and 300 by default).
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);

    /// Colour of shadows under subtractive lighting.
    static glm::vec4 SubtractiveShadowColor();
    static void SetSubtractiveShadowColor(const glm::vec4& color);

    /// Counter that moves on every change.
    static std::uint64_t Revision();
    /// Back to the defaults (tests and scene resets).
    static void Reset();
};

}  // namespace eng
