/*
 * Copies a rotation's components from and to glm::quat without normalising them; a default record
 * is all zeros, not the identity rotation.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>

// A rotation as a plain record of four floats.
class QuaternionSerializable {
public:
    QuaternionSerializable() = default;
    explicit QuaternionSerializable(const glm::quat& rotation)
        : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w) {}

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // The glm constructor takes w first, unlike the field order here.
    glm::quat ToQuaternion() const { return glm::quat(w, x, y, z); }

    // Passes names with member pointers, so no instance is needed.
    template <typename F>
    static void DescribeFields(F& field) {
        field("x", &QuaternionSerializable::x);
        field("y", &QuaternionSerializable::y);
        field("z", &QuaternionSerializable::z);
        field("w", &QuaternionSerializable::w);
    }
};
