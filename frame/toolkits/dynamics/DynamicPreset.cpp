/*
 * Copies a preset's parameters and samples its step response into a curve. Both copy paths take
 * the five stored fields and then redraw, so the preview curve is not carried over from the
 * source. Drawing steps a fresh follower toward a constant 1 and records one key per step.
 */
#include "frame/toolkits/dynamics/DynamicPreset.h"

#include <vector>

namespace Quantle::ProceduralEasing::Dynamics {

DynamicPreset::DynamicPreset(const DynamicPreset& other) {
    CopyParameters(other);
}

DynamicPreset& DynamicPreset::operator=(const DynamicPreset& other) {
    if (this != &other) CopyParameters(other);
    return *this;
}

void DynamicPreset::CopyParameters(const DynamicPreset& other) {
    f = other.f;
    z = other.z;
    r = other.r;
    simulationSteps = other.simulationSteps;
    simulationDuration = other.simulationDuration;
    DrawPlot();
}

void DynamicPreset::DrawPlot() {
    floatDynamics = FloatDynamicHandler();
    floatDynamics.Init(this, 0.0f);

    std::vector<eng::Keyframe> keys;
    // A negative step count draws nothing, like zero.
    if (simulationSteps > 0) {
        keys.reserve(static_cast<size_t>(simulationSteps));
        // The guard above keeps this divisor positive; the default 50 steps over 1 s give h = 0.02
        // s.
        const float h = simulationDuration / static_cast<float>(simulationSteps);
        for (int i = 0; i < simulationSteps; ++i) {
            const float value = floatDynamics.Update(1.0f, h);
            keys.push_back(eng::Keyframe{static_cast<float>(i) * h, value, 0.0f, 0.0f});
        }
    }
    plotCurve = eng::AnimationCurve(std::move(keys));
}

}  // namespace Quantle::ProceduralEasing::Dynamics
