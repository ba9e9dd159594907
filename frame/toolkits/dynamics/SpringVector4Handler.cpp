/*
 * Advances a four-component spring in place through Spring::Calc, with calmness judged by speed
 * alone.
 */
#include "frame/toolkits/dynamics/SpringVector4Handler.h"

#include <glm/geometric.hpp>

#include "frame/toolkits/dynamics/Spring.h"

namespace Quantle::ProceduralEasing::Springs {

bool SpringVector4Handler::IsCalm() const {
    // Comparing squares spares a root; an epsilon of 0 is never met.
    return glm::dot(velocity, velocity) < epsilon * epsilon;
}

glm::vec4 SpringVector4Handler::Update(glm::vec4 target, float deltaTime) {
    Spring::Calc(Value, velocity, target, deltaTime, frequency, damping);
    return Value;
}

}  // namespace Quantle::ProceduralEasing::Springs
