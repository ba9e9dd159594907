/*
 * Converts between quaternions and 4-vectors, either copying components or normalizing to a unit
 * rotation.
 */
#include "frame/toolkits/dynamics/QuaternionMath.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Quantle::ProceduralEasing {

namespace {
constexpr float MIN_LENGTH = 1e-6f;
}

glm::vec4 QuaternionMath::ToVector(const glm::quat& rotation) {
    return glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w);
}

glm::quat QuaternionMath::ToQuaternion(const glm::vec4& vector) {
    // The constructor takes w first, unlike the vector, which holds it last.
    return glm::quat(vector.w, vector.x, vector.y, vector.z);
}

glm::quat QuaternionMath::ToRotation(const glm::vec4& vector) {
    const float length = glm::length(vector);
    // The negated comparison also catches a NaN length; the finite test catches one that
    // overflowed.
    if (!(length > MIN_LENGTH) || !std::isfinite(length)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return ToQuaternion(vector / length);
}

}  // namespace Quantle::ProceduralEasing
