#pragma once

#include <glm/gtc/quaternion.hpp>

// Quaternion blends of the template's procedural animations.
class QuaternionLerp {
public:
    // Component-wise blend along the shorter arc, normalised; t is not clamped.
    static glm::quat Unclamped(const glm::quat& a, glm::quat b, float t) {
        if (glm::dot(a, b) < 0.0f) b = -b;
        const glm::quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                          a.z + (b.z - a.z) * t);
        const float length = glm::length(q);
        return length > 0.0f ? q / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
};
