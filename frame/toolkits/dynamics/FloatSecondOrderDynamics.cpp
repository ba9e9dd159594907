/*
 * Supplies the scalar arithmetic that the shared Update of SecondOrderDynamics runs on, plus the
 * calm test. The constructor only forwards, as the base computes the constants and the starting
 * state.
 */
#include "frame/toolkits/dynamics/FloatSecondOrderDynamics.h"

#include <cmath>

namespace Quantle::ProceduralEasing::Dynamics {

FloatSecondOrderDynamics::FloatSecondOrderDynamics(float f, float z, float r, float x0)
    : SecondOrderDynamics<float>(f, z, r, x0) {}

bool FloatSecondOrderDynamics::IsCalm(float epsilon) const {
    return std::abs(yd) < epsilon;
}

float FloatSecondOrderDynamics::VectorZero() const {
    return float(0.0f);
}

float FloatSecondOrderDynamics::VectorOne() const {
    return float(1.0f);
}

float FloatSecondOrderDynamics::Add(std::initializer_list<float> terms) const {
    float sum = VectorZero();
    for (const float& term : terms) sum = sum + term;
    return sum;
}

float FloatSecondOrderDynamics::Subtract(float a, float b) const {
    return a - b;
}

// A zero divisor is not caught here: Update may divide by a zero time step, but its early return
// then discards the infinite or NaN velocity.
float FloatSecondOrderDynamics::Divide(float a, float b) const {
    return a / b;
}

float FloatSecondOrderDynamics::Multiply(float a, float b) const {
    return a * b;
}

bool FloatSecondOrderDynamics::IsDefault(float value) const {
    return value == 0.0f;
}

}  // namespace Quantle::ProceduralEasing::Dynamics
