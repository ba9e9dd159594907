/*
 * Runs a rotation through a follower of 4-vectors: the start rotation is unpacked into components,
 * and the simulated vector becomes a rotation again on the way out.
 */
#include "frame/toolkits/dynamics/QuaternionDynamicHandler.h"

#include "engine/core/Log.h"
#include "frame/toolkits/dynamics/DynamicPreset.h"
#include "frame/toolkits/dynamics/QuaternionMath.h"
#include "frame/toolkits/dynamics/QuaternionSecondOrderDynamics.h"

namespace Quantle::ProceduralEasing::Dynamics {

void QuaternionDynamicHandler::Init(glm::quat initialValue) {
    if (preset == nullptr) {
        eng::Log::Error(NO_PRESET_MESSAGE);
        SecondOrderDynamics.reset();
        return;
    }
    SecondOrderDynamics = std::make_unique<QuaternionSecondOrderDynamics>(
        preset->F(), preset->Z(), preset->R(), ConvertIn(initialValue));
}

glm::vec4 QuaternionDynamicHandler::ConvertIn(glm::quat value) const {
    return QuaternionMath::ToVector(value);
}

// The follower moves the four components independently, so its output is generally not of unit
// length and has to be normalized here.
glm::quat QuaternionDynamicHandler::ConvertOut(glm::vec4 value) const {
    return QuaternionMath::ToRotation(value);
}

}  // namespace Quantle::ProceduralEasing::Dynamics
