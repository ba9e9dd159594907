#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Geometric draws on the engine's shared generator, so seeded runs repeat.
class RandomGeometry {
public:
    RandomGeometry() = delete;

    // A point uniformly distributed in the unit disk.
    static glm::vec2 InsideUnitCircle();
    // A point uniformly distributed in the unit ball.
    static glm::vec3 InsideUnitSphere();
    // A uniformly distributed rotation.
    static glm::quat RotationUniform();
};
