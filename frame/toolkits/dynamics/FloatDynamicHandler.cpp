/*
 * Builds the float follower from the preset's parameters, starting on the given value. Both
 * conversions return their input, because the handled and the simulated type are the same.
 */
#include "frame/toolkits/dynamics/FloatDynamicHandler.h"

#include "engine/core/Log.h"
#include "frame/toolkits/dynamics/DynamicPreset.h"
#include "frame/toolkits/dynamics/FloatSecondOrderDynamics.h"

namespace Quantle::ProceduralEasing::Dynamics {

void FloatDynamicHandler::Init(float initialValue) {
    if (preset == nullptr) {
        eng::Log::Error(NO_PRESET_MESSAGE);
        // Without a preset an earlier follower is dropped too, so it cannot go on running with old
        // parameters.
        SecondOrderDynamics.reset();
        return;
    }
    SecondOrderDynamics = std::make_unique<FloatSecondOrderDynamics>(preset->F(), preset->Z(), preset->R(),
                                                                     ConvertIn(initialValue));
}

float FloatDynamicHandler::ConvertIn(float value) const {
    return value;
}

float FloatDynamicHandler::ConvertOut(float value) const {
    return value;
}

}  // namespace Quantle::ProceduralEasing::Dynamics
