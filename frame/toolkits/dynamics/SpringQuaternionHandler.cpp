/*
 * Steps a rotation as four spring components and hands back a unit rotation made from them.
 */
#include "frame/toolkits/dynamics/SpringQuaternionHandler.h"

#include <glm/geometric.hpp>

#include "frame/toolkits/dynamics/QuaternionMath.h"
#include "frame/toolkits/dynamics/Spring.h"

namespace Quantle::ProceduralEasing::Springs {

bool SpringQuaternionHandler::IsCalm() const {
    const glm::vec4 rate = QuaternionMath::ToVector(velocity);
    return glm::dot(rate, rate) < epsilon * epsilon;
}

glm::quat SpringQuaternionHandler::Update(glm::quat target, float deltaTime) {
    Spring::Calc(Value, velocity, target, deltaTime, frequency, damping);
    // Only the returned copy is normalized; Value keeps its raw components, so the next step
    // continues the motion undisturbed.
    return QuaternionMath::ToRotation(QuaternionMath::ToVector(Value));
}

}  // namespace Quantle::ProceduralEasing::Springs
