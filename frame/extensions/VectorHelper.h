#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Distances and random placements on the engine's shared generator.
class VectorHelper {
public:
    VectorHelper() = delete;

    // True when the squared distance is strictly below distance squared.
    static bool InRange(const glm::vec3& firstVector, const glm::vec3& secondVector, float distance);
    static bool InRange(const glm::vec2& firstVector, const glm::vec2& secondVector, float distance);
    static float SqrDistance(const glm::vec3& firstVector, const glm::vec3& secondVector);
    static float SqrDistance(const glm::vec2& firstVector, const glm::vec2& secondVector);
    // to - from, not normalised.
    static glm::vec3 Direction(const glm::vec3& from, const glm::vec3& to);
    static glm::vec2 Direction(const glm::vec2& from, const glm::vec2& to);

    // A point of the ring between the radii: a random direction times a uniformly drawn radius.
    static glm::vec2 RandomPositionInCircle2D(float maxRadius, float minRadius);
    // The ring point p as (p.x, y, p.y).
    static glm::vec3 RandomPositionInCircle(float maxRadius, float minRadius, int y);
    static glm::vec3 RandomPositionInCircle(const glm::vec3& center, float maxRadius, float minRadius, int y);
    // A point of the spherical shell between the radii.
    static glm::vec3 RandomPositionInSphere(float maxRadius, float minRadius);
    static glm::vec3 RandomPositionInSphere(const glm::vec3& center, float maxRadius, float minRadius);
};
