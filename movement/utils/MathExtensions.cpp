/*
 * Provides stateless helpers for ground-plane angles, turn direction and changes of rotation
 * space. AngleDifferenceXZ builds on FastAtan2, and the Transform overloads forward to the
 * quaternion ones.
 */
#include "movement/utils/MathExtensions.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

bool MathExtensions::RandomBool() {
    return eng::Random::Value() > 0.5f;
}

float MathExtensions::FastAtan2(float y, float x) {
    // The tiny offset keeps the divisors below nonzero when both inputs are 0.
    const float a = std::fabs(y) + 1e-10f;
    float r;
    float base;
    if (x >= 0.0f) {
        r = (x - a) / (x + a);
        base = 0.7853982f;
    } else {
        r = (x + a) / (a - x);
        base = 2.3561945f;
    }
    // For y = 0 and x = 1, r is 1 and the terms cancel to about 0; for y = x = 1, r is 0 and pi/4
    // remains.
    const float angle = base + r * (0.1963f * r * r - 0.9817f);
    return y < 0.0f ? -angle : angle;
}

float MathExtensions::AngleDifferenceXZ(const glm::vec3& oldDirection, const glm::vec3& newDirection) {
    // Both products scale with the vector lengths, so no normalising is needed. From +X to +Z the
    // result is about +90.
    const float cross = oldDirection.x * newDirection.z - oldDirection.z * newDirection.x;
    const float dot = oldDirection.x * newDirection.x + oldDirection.z * newDirection.z;
    return FastAtan2(cross, dot) * 57.29578f;
}

int MathExtensions::GetDirectionForAngle(float current, float target, float threshold) {
    // Going from 350 to 10 the difference is 340, giving 1; from 10 to 350 it is 370 - 350 = 20,
    // giving -1.
    const double shifted = current < target ? static_cast<double>(current) + 360.0 : current;
    const double difference = shifted - target;
    if (difference < threshold) return 0;
    return difference > 180.0 ? 1 : -1;
}

glm::vec3 MathExtensions::AngleRadToDirectionXZ(float angleInRad) {
    return {std::cos(angleInRad), 0.0f, std::sin(angleInRad)};
}

glm::quat MathExtensions::WorldRotationToLocal(const glm::quat& worldRotation,
                                               const glm::quat& parentRotation) {
    // Order matters: multiplying the parent by this result on its right gives the world rotation
    // back.
    return glm::inverse(parentRotation) * worldRotation;
}

glm::quat MathExtensions::WorldRotationToLocal(const glm::quat& worldRotation, const eng::Transform& parent) {
    return WorldRotationToLocal(worldRotation, parent.GetRotation());
}

glm::quat MathExtensions::LocalToWorldRotation(const glm::quat& localRotation,
                                               const glm::quat& parentRotation) {
    return parentRotation * localRotation;
}

glm::quat MathExtensions::LocalToWorldRotation(const glm::quat& localRotation, const eng::Transform& parent) {
    return LocalToWorldRotation(localRotation, parent.GetRotation());
}
