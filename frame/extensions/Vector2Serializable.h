#pragma once

#include <glm/vec2.hpp>

// A 2-vector as a plain record of two floats.
class Vector2Serializable {
public:
    Vector2Serializable() = default;
    explicit Vector2Serializable(const glm::vec2& vector) : x(vector.x), y(vector.y) {}

    float x = 0.0f;
    float y = 0.0f;

    // Named so by the studio; it gives back the 2-vector.
    glm::vec2 ToVector3() const { return glm::vec2(x, y); }

    template <typename F>
    static void DescribeFields(F& field) {
        field("x", &Vector2Serializable::x);
        field("y", &Vector2Serializable::y);
    }
};
