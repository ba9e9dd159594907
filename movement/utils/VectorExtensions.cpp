/*
 * Distance and random-value helpers for vectors, where the square ground distance is the base that
 * the plain and the three-dimensional distance build on.
 */
#include "movement/utils/VectorExtensions.h"

#include <cmath>

#include "engine/core/Random.h"

glm::vec3 VectorExtensions::RandomDirectionXZ() {
    // A point on the unit sphere from a uniform height and angle; its (x, y) becomes the ground vector.
    const float z = eng::Random::Range(-1.0f, 1.0f);
    const float angle = eng::Random::Range(0.0f, 6.2831853f);
    // The clamp keeps the root real if rounding pushes z * z past 1. A z of 0.6 gives a length of
    // 0.8, a z of 1 the zero vector.
    const float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), 0.0f, ring * std::sin(angle)};
}

float VectorExtensions::AsRandomRange(const glm::vec2& range) {
    return eng::Random::Range(range.x, range.y);
}

float VectorExtensions::DistanceXZ(const glm::vec3& a, const glm::vec3& b) {
    return std::sqrt(SquareDistanceXZ(a, b));
}

float VectorExtensions::SquareDistance(const glm::vec3& from, const glm::vec3& to) {
    const float dy = from.y - to.y;
    return SquareDistanceXZ(from, to) + dy * dy;
}

float VectorExtensions::SquareDistanceXZ(const glm::vec3& from, const glm::vec3& to) {
    const float dx = from.x - to.x;
    const float dz = from.z - to.z;
    return dx * dx + dz * dz;
}
