/*
 * Gives SecondOrderDynamics its glm::vec2 arithmetic and its test for rest.
 */
#include "frame/toolkits/dynamics/Vector2SecondOrderDynamics.h"

#include <glm/geometric.hpp>

namespace Quantle::ProceduralEasing::Dynamics {

Vector2SecondOrderDynamics::Vector2SecondOrderDynamics(float f, float z, float r, glm::vec2 x0)
    : SecondOrderDynamics<glm::vec2>(f, z, r, x0) {}

bool Vector2SecondOrderDynamics::IsCalm(float epsilon) const {
    // The squared speed is compared, so an epsilon of 0.1 means a limit of 0.01 here.
    return glm::dot(yd, yd) < epsilon * epsilon;
}

glm::vec2 Vector2SecondOrderDynamics::VectorZero() const {
    return glm::vec2(0.0f);
}

glm::vec2 Vector2SecondOrderDynamics::VectorOne() const {
    return glm::vec2(1.0f);
}

glm::vec2 Vector2SecondOrderDynamics::Add(std::initializer_list<glm::vec2> terms) const {
    // Starting from zero makes an empty list add up to zero.
    glm::vec2 sum = VectorZero();
    for (const glm::vec2& term : terms) sum = sum + term;
    return sum;
}

glm::vec2 Vector2SecondOrderDynamics::Subtract(glm::vec2 a, glm::vec2 b) const {
    return a - b;
}

glm::vec2 Vector2SecondOrderDynamics::Divide(glm::vec2 a, glm::vec2 b) const {
    // Works per component: (6, 8) / (2, 4) gives (3, 2).
    return a / b;
}

glm::vec2 Vector2SecondOrderDynamics::Multiply(float a, glm::vec2 b) const {
    return a * b;
}

bool Vector2SecondOrderDynamics::IsDefault(glm::vec2 value) const {
    // Exact comparison without tolerance: (0, 0.001) is not default.
    return value == glm::vec2(0.0f);
}

}  // namespace Quantle::ProceduralEasing::Dynamics
