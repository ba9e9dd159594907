/*
 * Copies three components from and to glm::vec3 unchanged; a default record is the zero vector.
 */
#pragma once

#include <glm/vec3.hpp>

// A 3-vector as a plain record of three floats.
class Vector3Serializable {
public:
    Vector3Serializable() = default;
    explicit Vector3Serializable(const glm::vec3& vector) : x(vector.x), y(vector.y), z(vector.z) {}

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    glm::vec3 ToVector3() const { return glm::vec3(x, y, z); }

    // Gives the visitor each name with its member pointer, not a value, so no instance is needed.
    template <typename F>
    static void DescribeFields(F& field) {
        field("x", &Vector3Serializable::x);
        field("y", &Vector3Serializable::y);
        field("z", &Vector3Serializable::z);
    }
};
