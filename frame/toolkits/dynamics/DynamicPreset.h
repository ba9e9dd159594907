#pragma once

#include "engine/anim/AnimationCurve.h"
#include "frame/toolkits/dynamics/FloatDynamicHandler.h"

namespace Quantle::ProceduralEasing::Dynamics {

// Designer asset (default file name "DynamicPreset") holding the parameters of a second-order
// follower, with a preview of its step response. Copies redraw their own preview, since the
// preview follower reads the preset it belongs to.
class DynamicPreset {
public:
    // A new asset with its preview drawn.
    DynamicPreset() { DrawPlot(); }
    DynamicPreset(const DynamicPreset& other);
    DynamicPreset& operator=(const DynamicPreset& other);

    // Frequency in hertz: the speed of reaction.
    float f = 1.0f;
    // Damping: 0 undamped, below 1 spring-like, 1 or more settles without overshoot.
    float z = 0.5f;
    // Initial response: 0 eases in, a negative value first moves against the target's motion.
    float r = 0.0f;
    // "Visualize (readonly curve)": the output after each of the preview's updates.
    eng::AnimationCurve plotCurve;
    int simulationSteps = 50;
    float simulationDuration = 1.0f;
    // The follower that draws the preview; not edited.
    FloatDynamicHandler floatDynamics;

    float F() const { return f; }
    float Z() const { return z; }
    float R() const { return r; }

    // Rebuilds the preview: simulationSteps updates from 0 toward 1 over simulationDuration.
    void DrawPlot();
    // Runs whenever the asset's values are validated (after editing or loading).
    void OnValidate() { DrawPlot(); }

    // The stored fields, for the record serializer.
    template <typename F>
    static void DescribeFields(F& field) {
        field("f", &DynamicPreset::f);
        field("z", &DynamicPreset::z);
        field("r", &DynamicPreset::r);
        field("simulationSteps", &DynamicPreset::simulationSteps);
        field("simulationDuration", &DynamicPreset::simulationDuration);
    }

private:
    void CopyParameters(const DynamicPreset& other);
};

}  // namespace Quantle::ProceduralEasing::Dynamics
