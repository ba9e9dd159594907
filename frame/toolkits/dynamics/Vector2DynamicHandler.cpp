/*
 * Builds the second-order dynamics of a 2-vector follower from its preset, with conversions that
 * pass both components through unchanged.
 */
#include "frame/toolkits/dynamics/Vector2DynamicHandler.h"

#include "engine/core/Log.h"
#include "frame/toolkits/dynamics/DynamicPreset.h"
#include "frame/toolkits/dynamics/Vector2SecondOrderDynamics.h"

namespace Quantle::ProceduralEasing::Dynamics {

void Vector2DynamicHandler::Init(glm::vec2 initialValue) {
    if (preset == nullptr) {
        eng::Log::Error(NO_PRESET_MESSAGE);
        // Earlier dynamics go too, so a failed Init leaves a null pointer rather than a follower
        // still running on old parameters.
        SecondOrderDynamics.reset();
        return;
    }
    SecondOrderDynamics = std::make_unique<Vector2SecondOrderDynamics>(preset->F(), preset->Z(), preset->R(),
                                                                       ConvertIn(initialValue));
}

glm::vec2 Vector2DynamicHandler::ConvertIn(glm::vec2 value) const {
    return glm::vec2(value.x, value.y);
}

glm::vec2 Vector2DynamicHandler::ConvertOut(glm::vec2 value) const {
    return glm::vec2(value.x, value.y);
}

}  // namespace Quantle::ProceduralEasing::Dynamics
