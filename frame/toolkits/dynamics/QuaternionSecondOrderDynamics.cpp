/*
 * Supplies 4-vector arithmetic to the shared Update of SecondOrderDynamics, so a rotation is
 * simulated as four independent numbers under one set of constants. Nothing here normalizes, so
 * the output may drift from unit length.
 */
#include "frame/toolkits/dynamics/QuaternionSecondOrderDynamics.h"

#include <glm/geometric.hpp>

namespace Quantle::ProceduralEasing::Dynamics {

QuaternionSecondOrderDynamics::QuaternionSecondOrderDynamics(float f, float z, float r, glm::vec4 x0)
    : SecondOrderDynamics<glm::vec4>(f, z, r, x0) {}

// Compares squared lengths to avoid a square root: with an epsilon of 0.001 the dot product must
// be below 0.000001.
bool QuaternionSecondOrderDynamics::IsCalm(float epsilon) const {
    return glm::dot(yd, yd) < epsilon * epsilon;
}

glm::vec4 QuaternionSecondOrderDynamics::VectorZero() const {
    return glm::vec4(0.0f);
}

glm::vec4 QuaternionSecondOrderDynamics::VectorOne() const {
    return glm::vec4(1.0f);
}

glm::vec4 QuaternionSecondOrderDynamics::Add(std::initializer_list<glm::vec4> terms) const {
    glm::vec4 sum = VectorZero();
    for (const glm::vec4& term : terms) sum = sum + term;
    return sum;
}

glm::vec4 QuaternionSecondOrderDynamics::Subtract(glm::vec4 a, glm::vec4 b) const {
    return a - b;
}

// Vector division works per component, which is why Update widens a scalar divisor with VectorOne
// first.
glm::vec4 QuaternionSecondOrderDynamics::Divide(glm::vec4 a, glm::vec4 b) const {
    return a / b;
}

glm::vec4 QuaternionSecondOrderDynamics::Multiply(float a, glm::vec4 b) const {
    return a * b;
}

bool QuaternionSecondOrderDynamics::IsDefault(glm::vec4 value) const {
    return value == glm::vec4(0.0f);
}

}  // namespace Quantle::ProceduralEasing::Dynamics
