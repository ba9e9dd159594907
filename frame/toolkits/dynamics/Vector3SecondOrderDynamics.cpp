/*
 * Gives SecondOrderDynamics its glm::vec3 arithmetic and its test for rest.
 */
#include "frame/toolkits/dynamics/Vector3SecondOrderDynamics.h"

#include <glm/geometric.hpp>

namespace Quantle::ProceduralEasing::Dynamics {

Vector3SecondOrderDynamics::Vector3SecondOrderDynamics(float f, float z, float r, glm::vec3 x0)
    : SecondOrderDynamics<glm::vec3>(f, z, r, x0) {}

bool Vector3SecondOrderDynamics::IsCalm(float epsilon) const {
    // The squared speed is compared, so an epsilon of 0.1 means a limit of 0.01 here.
    return glm::dot(yd, yd) < epsilon * epsilon;
}

glm::vec3 Vector3SecondOrderDynamics::VectorZero() const {
    return glm::vec3(0.0f);
}

glm::vec3 Vector3SecondOrderDynamics::VectorOne() const {
    return glm::vec3(1.0f);
}

glm::vec3 Vector3SecondOrderDynamics::Add(std::initializer_list<glm::vec3> terms) const {
    // Starting from zero makes an empty list add up to zero.
    glm::vec3 sum = VectorZero();
    for (const glm::vec3& term : terms) sum = sum + term;
    return sum;
}

glm::vec3 Vector3SecondOrderDynamics::Subtract(glm::vec3 a, glm::vec3 b) const {
    return a - b;
}

glm::vec3 Vector3SecondOrderDynamics::Divide(glm::vec3 a, glm::vec3 b) const {
    // Works per component: (6, 8, 9) / (2, 4, 3) gives (3, 2, 3).
    return a / b;
}

glm::vec3 Vector3SecondOrderDynamics::Multiply(float a, glm::vec3 b) const {
    return a * b;
}

bool Vector3SecondOrderDynamics::IsDefault(glm::vec3 value) const {
    // Exact comparison without tolerance: (0, 0, 0.001) is not default.
    return value == glm::vec3(0.0f);
}

}  // namespace Quantle::ProceduralEasing::Dynamics
