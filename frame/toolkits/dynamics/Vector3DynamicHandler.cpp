/*
 * Builds the second-order dynamics of a 3-vector follower from its preset, with conversions that
 * pass all three components through unchanged.
 */
#include "frame/toolkits/dynamics/Vector3DynamicHandler.h"

#include "engine/core/Log.h"
#include "frame/toolkits/dynamics/DynamicPreset.h"
#include "frame/toolkits/dynamics/Vector3SecondOrderDynamics.h"

namespace Quantle::ProceduralEasing::Dynamics {

void Vector3DynamicHandler::Init(glm::vec3 initialValue) {
    if (preset == nullptr) {
        eng::Log::Error(NO_PRESET_MESSAGE);
        // Earlier dynamics go too, so a failed Init leaves a null pointer rather than a follower
        // still running on old parameters.
        SecondOrderDynamics.reset();
        return;
    }
    SecondOrderDynamics = std::make_unique<Vector3SecondOrderDynamics>(preset->F(), preset->Z(), preset->R(),
                                                                       ConvertIn(initialValue));
}

glm::vec3 Vector3DynamicHandler::ConvertIn(glm::vec3 value) const {
    return glm::vec3(value.x, value.y, value.z);
}

glm::vec3 Vector3DynamicHandler::ConvertOut(glm::vec3 value) const {
    return glm::vec3(value.x, value.y, value.z);
}

}  // namespace Quantle::ProceduralEasing::Dynamics
