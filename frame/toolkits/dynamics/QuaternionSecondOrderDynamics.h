#pragma once

#include <glm/vec4.hpp>

#include "frame/toolkits/dynamics/SecondOrderDynamics.h"

namespace Quantle::ProceduralEasing::Dynamics {

// Follows a rotation as the 4-vector (x, y, z, w); calm when the output's velocity is
// shorter than epsilon.
class QuaternionSecondOrderDynamics : public SecondOrderDynamics<glm::vec4> {
public:
    // Starts at rest on x0 (see SecondOrderDynamics).
    QuaternionSecondOrderDynamics(float f, float z, float r, glm::vec4 x0);

    bool IsCalm(float epsilon) const override;
    glm::vec4 VectorZero() const override;
    glm::vec4 VectorOne() const override;
    glm::vec4 Add(std::initializer_list<glm::vec4> terms) const override;
    glm::vec4 Subtract(glm::vec4 a, glm::vec4 b) const override;
    glm::vec4 Divide(glm::vec4 a, glm::vec4 b) const override;
    glm::vec4 Multiply(float a, glm::vec4 b) const override;
    bool IsDefault(glm::vec4 value) const override;
};

}  // namespace Quantle::ProceduralEasing::Dynamics
