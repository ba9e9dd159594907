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

    template <class V>
    void VisitFields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};
