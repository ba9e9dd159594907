/*
 * Converts a glm colour to four named floats and back unchanged, and lists them by name for a
 * visitor. A default record is transparent black, as alpha starts at 0 too.
 */
#pragma once

#include <glm/vec4.hpp>

// A colour as a plain record of four floats.
class ColorSerializable {
public:
    ColorSerializable() = default;
    explicit ColorSerializable(const glm::vec4& color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    glm::vec4 ToColor() const { return glm::vec4(r, g, b, a); }

    template <typename F>
    static void DescribeFields(F& field) {
        field("r", &ColorSerializable::r);
        field("g", &ColorSerializable::g);
        field("b", &ColorSerializable::b);
        field("a", &ColorSerializable::a);
    }
};
