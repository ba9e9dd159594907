/*
 * Compares distances through their squares, which avoids a square root, and picks random positions
 * around a centre. A random position is a direction from RandomGeometry, brought to unit length,
 * times a separately drawn radius; the overloads with a centre add it last.
 */
#include "frame/extensions/VectorHelper.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "frame/extensions/RandomGeometry.h"

namespace {

// Shorter vectors count as having no direction, which keeps Normalised from dividing by zero or
// almost zero.
constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

template <typename V>
V Normalised(const V& vector) {
    const float length = glm::length(vector);
    return length > MIN_DIRECTION_LENGTH ? vector / length : V(0.0f);
}

}  // namespace

bool VectorHelper::InRange(const glm::vec3& firstVector, const glm::vec3& secondVector, float distance) {
    // The comparison is strict: (0, 0, 0) and (3, 4, 0) are not in range at distance 5, as 25 < 25
    // fails.
    return SqrDistance(firstVector, secondVector) < distance * distance;
}

bool VectorHelper::InRange(const glm::vec2& firstVector, const glm::vec2& secondVector, float distance) {
    return SqrDistance(firstVector, secondVector) < distance * distance;
}

float VectorHelper::SqrDistance(const glm::vec3& firstVector, const glm::vec3& secondVector) {
    const glm::vec3 difference = firstVector - secondVector;
    return glm::dot(difference, difference);
}

float VectorHelper::SqrDistance(const glm::vec2& firstVector, const glm::vec2& secondVector) {
    const glm::vec2 difference = firstVector - secondVector;
    return glm::dot(difference, difference);
}

// The full offset, not scaled to unit length.
glm::vec3 VectorHelper::Direction(const glm::vec3& from, const glm::vec3& to) {
    return to - from;
}

glm::vec2 VectorHelper::Direction(const glm::vec2& from, const glm::vec2& to) {
    return to - from;
}

glm::vec2 VectorHelper::RandomPositionInCircle2D(float maxRadius, float minRadius) {
    const glm::vec2 direction = Normalised(RandomGeometry::InsideUnitCircle());
    // The radius is uniform by length, not by area, so points gather toward the centre: with radii
    // 0 to 10, half fall within 5.
    return direction * eng::Random::Range(minRadius, maxRadius);
}

glm::vec3 VectorHelper::RandomPositionInCircle(float maxRadius, float minRadius, int y) {
    const glm::vec2 point = RandomPositionInCircle2D(maxRadius, minRadius);
    // The circle lies in the horizontal plane, so the 2D y becomes z.
    return glm::vec3(point.x, static_cast<float>(y), point.y);
}

glm::vec3 VectorHelper::RandomPositionInCircle(const glm::vec3& center, float maxRadius, float minRadius,
                                               int y) {
    // Here `y` is an offset from the centre's height: a centre at 10 with y = 2 gives 12.
    return center + RandomPositionInCircle(maxRadius, minRadius, y);
}

glm::vec3 VectorHelper::RandomPositionInSphere(float maxRadius, float minRadius) {
    const glm::vec3 direction = Normalised(RandomGeometry::InsideUnitSphere());
    // The radius is again uniform by length, so the ball is denser toward its middle.
    return direction * eng::Random::Range(minRadius, maxRadius);
}

glm::vec3 VectorHelper::RandomPositionInSphere(const glm::vec3& center, float maxRadius, float minRadius) {
    return center + RandomPositionInSphere(maxRadius, minRadius);
}
