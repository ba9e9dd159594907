/*
 * Binds the handler template to float on both sides and re-exposes the base's Init overloads,
 * which the override here would otherwise hide.
 */
#pragma once

#include "frame/toolkits/dynamics/BaseDynamicHandler.h"

namespace Quantle::ProceduralEasing::Dynamics {

// Follows a float.
class FloatDynamicHandler : public BaseDynamicHandler<float, float> {
public:
    using BaseDynamicHandler<float, float>::Init;

    void Init(float initialValue) override;
    float ConvertIn(float value) const override;
    float ConvertOut(float value) const override;
};

}  // namespace Quantle::ProceduralEasing::Dynamics
