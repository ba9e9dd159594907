#pragma once

#include <glm/vec3.hpp>

#include "frame/toolkits/dynamics/SecondOrderDynamics.h"

namespace Quantle::ProceduralEasing::Dynamics {

// Calm when the output's velocity is shorter than epsilon.
class Vector3SecondOrderDynamics : public SecondOrderDynamics<glm::vec3> {
public:
    // Starts at rest on x0 (see SecondOrderDynamics).
    Vector3SecondOrderDynamics(float f, float z, float r, glm::vec3 x0);

    bool IsCalm(float epsilon) const override;
    glm::vec3 VectorZero() const override;
    glm::vec3 VectorOne() const override;
    glm::vec3 Add(std::initializer_list<glm::vec3> terms) const override;
    glm::vec3 Subtract(glm::vec3 a, glm::vec3 b) const override;
    glm::vec3 Divide(glm::vec3 a, glm::vec3 b) const override;
    glm::vec3 Multiply(float a, glm::vec3 b) const override;
    bool IsDefault(glm::vec3 value) const override;
};

}  // namespace Quantle::ProceduralEasing::Dynamics
