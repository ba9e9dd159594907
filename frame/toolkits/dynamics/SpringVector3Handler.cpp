/*
 * Advances a three-component spring in place through Spring::Calc, with calmness judged by speed
 * alone.
 */
#include "frame/toolkits/dynamics/SpringVector3Handler.h"

#include <glm/geometric.hpp>

#include "frame/toolkits/dynamics/Spring.h"

namespace Quantle::ProceduralEasing::Springs {

bool SpringVector3Handler::IsCalm() const {
    // Comparing squares spares a root; an epsilon of 0 is never met.
    return glm::dot(velocity, velocity) < epsilon * epsilon;
}

glm::vec3 SpringVector3Handler::Update(glm::vec3 target, float deltaTime) {
    Spring::Calc(Value, velocity, target, deltaTime, frequency, damping);
    return Value;
}

}  // namespace Quantle::ProceduralEasing::Springs
