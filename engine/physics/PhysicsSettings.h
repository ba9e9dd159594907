#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace eng {

/// The settings every physics world of one application shares (see Physics for their meaning).
struct PhysicsSettings {
    glm::vec3 Gravity{0.0f, -9.81f, 0.0f};
    bool QueriesHitTriggers = true;
    /// Bit b of entry a: layers a and b meet.
    std::array<std::uint32_t, 32> CollidingLayers;

    PhysicsSettings() { CollidingLayers.fill(0xFFFFFFFFu); }
};

}  // namespace eng
