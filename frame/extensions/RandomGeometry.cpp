/*
 * Draws points by rejection and rotations by a direct formula, taking the numbers from the
 * engine's generator. The point methods use a varying number of draws per call, which shifts what
 * later callers receive.
 */
#include "frame/extensions/RandomGeometry.h"

#include <cmath>

#include "engine/core/Random.h"

glm::vec2 RandomGeometry::InsideUnitCircle() {
    while (true) {
        const glm::vec2 point(eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f));
        // Points in the corners of the square are drawn again; scaling them inward instead would
        // spoil the even spread.
        if (point.x * point.x + point.y * point.y <= 1.0f) return point;
    }
}

glm::vec3 RandomGeometry::InsideUnitSphere() {
    while (true) {
        const glm::vec3 point(eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f),
                              eng::Random::Range(-1.0f, 1.0f));
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
    }
}

glm::quat RandomGeometry::RotationUniform() {
    // Three uniform numbers mapped onto the unit 3-sphere of quaternions.
    constexpr float TWO_PI = 6.2831855f;
    const float u1 = eng::Random::Value();
    const float u2 = eng::Random::Value() * TWO_PI;
    const float u3 = eng::Random::Value() * TWO_PI;
    // The squares of a and b sum to 1, so the quaternion already has unit length and normalize
    // only removes rounding error.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}
