#pragma once

#include "frame/toolkits/dynamics/SecondOrderDynamics.h"

namespace Quantle::ProceduralEasing::Dynamics {

// Follows a float; calm when the output's speed is below epsilon.
class FloatSecondOrderDynamics : public SecondOrderDynamics<float> {
public:
    // Starts at rest on x0 (see SecondOrderDynamics).
    FloatSecondOrderDynamics(float f, float z, float r, float x0);

    bool IsCalm(float epsilon) const override;
    float VectorZero() const override;
    float VectorOne() const override;
    float Add(std::initializer_list<float> terms) const override;
    float Subtract(float a, float b) const override;
    float Divide(float a, float b) const override;
    float Multiply(float a, float b) const override;
    bool IsDefault(float value) const override;
};

}  // namespace Quantle::ProceduralEasing::Dynamics
