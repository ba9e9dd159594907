#pragma once

#include <memory>

#include "frame/toolkits/dynamics/SecondOrderDynamics.h"

namespace Quantle::ProceduralEasing::Dynamics {

class DynamicPreset;

// Follows an engine value through second-order dynamics on its math-side form. Until the first
// Init the handler has no dynamics: Update hands the target straight back and IsCalm is true.
template <typename TEngine, typename TMath>
class BaseDynamicHandler {
public:
    BaseDynamicHandler() = default;
    BaseDynamicHandler(BaseDynamicHandler&&) = default;
    BaseDynamicHandler& operator=(BaseDynamicHandler&&) = default;
    virtual ~BaseDynamicHandler() = default;

    // Read by Init only; the preset must outlive that call, not the handler.
    DynamicPreset* preset = nullptr;
    float epsilon = 0.001f;
    std::unique_ptr<::Quantle::ProceduralEasing::Dynamics::SecondOrderDynamics<TMath>> SecondOrderDynamics;

    // Starts new dynamics at rest on `initialValue` with the preset's f, z and r; without a preset
    // it logs an error and leaves the handler without dynamics.
    virtual void Init(TEngine initialValue) = 0;
    virtual TMath ConvertIn(TEngine value) const = 0;
    virtual TEngine ConvertOut(TMath value) const = 0;

    // The error logged by Init without a preset.
    static constexpr const char* NO_PRESET_MESSAGE = "Dynamic handler has no preset to initialise from";

    // Stores `newPreset`, then starts as Init(initialValue).
    void Init(DynamicPreset* newPreset, TEngine initialValue) {
        preset = newPreset;
        Init(initialValue);
    }

    // True when the output's speed is below `epsilon`.
    bool IsCalm() const { return !SecondOrderDynamics || SecondOrderDynamics->IsCalm(epsilon); }

    // One update toward `target`, whose velocity is estimated.
    TEngine Update(TEngine target, float deltaTime) {
        if (!SecondOrderDynamics) return target;
        return ConvertOut(
            SecondOrderDynamics->Update(deltaTime, ConvertIn(target), SecondOrderDynamics->VectorZero()));
    }

    // One update toward `target` moving at `targetVelocity` (a zero velocity is estimated).
    TEngine Update(TEngine target, TEngine targetVelocity, float time) {
        if (!SecondOrderDynamics) return target;
        return ConvertOut(SecondOrderDynamics->Update(time, ConvertIn(target), ConvertIn(targetVelocity)));
    }
};

}  // namespace Quantle::ProceduralEasing::Dynamics
