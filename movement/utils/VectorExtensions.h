#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Vector helpers of the movers; the XZ forms work in the ground plane.
class VectorExtensions {
public:
    // A direction in the ground plane, uniform in angle, of length between 0 and 1 (not normalised).
    static glm::vec3 RandomDirectionXZ();
    static float AverageOfComponents(const glm::vec3& value) { return (value.x + value.y + value.z) / 3.0f; }
    // A uniform value between range.x and range.y.
    static float AsRandomRange(const glm::vec2& range);
    static float DistanceXZ(const glm::vec3& a, const glm::vec3& b);
    static float SquareDistance(const glm::vec3& from, const glm::vec3& to);
    static float SquareDistanceXZ(const glm::vec3& from, const glm::vec3& to);
    static glm::vec3 Scale(const glm::vec3& value, const glm::vec3& scaler) { return value * scaler; }
};
