#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

namespace Quantle::ProceduralEasing {

// The followers treat a rotation as the 4-vector (x, y, z, w); these turn it back into a rotation.
class QuaternionMath {
public:
    QuaternionMath() = delete;

    // (x, y, z, w) of the quaternion, in that order.
    static glm::vec4 ToVector(const glm::quat& rotation);
    // The quaternion of the 4-vector (x, y, z, w), components copied as they are.
    static glm::quat ToQuaternion(const glm::vec4& vector);
    // The unit rotation along the 4-vector. A vector too short to have a direction (a follower
    // passing between q and -q, which are the same rotation) gives the identity.
    static glm::quat ToRotation(const glm::vec4& vector);
};

}  // namespace Quantle::ProceduralEasing
