#pragma once

#include <glm/vec2.hpp>

#include "frame/toolkits/dynamics/SecondOrderDynamics.h"

namespace Quantle::ProceduralEasing::Dynamics {

// Calm when the output's velocity is shorter than epsilon.
class Vector2SecondOrderDynamics : public SecondOrderDynamics<glm::vec2> {
public:
    // Starts at rest on x0 (see SecondOrderDynamics).
    Vector2SecondOrderDynamics(float f, float z, float r, glm::vec2 x0);

    bool IsCalm(float epsilon) const override;
    glm::vec2 VectorZero() const override;
    glm::vec2 VectorOne() const override;
    glm::vec2 Add(std::initializer_list<glm::vec2> terms) const override;
    glm::vec2 Subtract(glm::vec2 a, glm::vec2 b) const override;
    glm::vec2 Divide(glm::vec2 a, glm::vec2 b) const override;
    glm::vec2 Multiply(float a, glm::vec2 b) const override;
    bool IsDefault(glm::vec2 value) const override;
};

}  // namespace Quantle::ProceduralEasing::Dynamics
