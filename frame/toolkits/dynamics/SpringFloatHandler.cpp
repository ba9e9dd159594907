/*
 * Steps a float spring with the handler's own settings; Spring::Calc changes Value and velocity in
 * place, so each call continues from the last.
 */
#include "frame/toolkits/dynamics/SpringFloatHandler.h"

#include <cmath>

#include "frame/toolkits/dynamics/Spring.h"

namespace Quantle::ProceduralEasing::Springs {

bool SpringFloatHandler::IsCalm() const {
    return std::abs(velocity) < epsilon;
}

float SpringFloatHandler::Update(float target, float deltaTime) {
    Spring::Calc(Value, velocity, target, deltaTime, frequency, damping);
    return Value;
}

}  // namespace Quantle::ProceduralEasing::Springs
