#pragma once

#include "frame/toolkits/dynamics/SpringBaseHandler.h"

namespace Quantle::ProceduralEasing::Springs {

// Calm when the speed (the size of the velocity) is below epsilon.
class SpringFloatHandler : public SpringBaseHandler<float> {
public:
    using SpringBaseHandler<float>::Update;

    bool IsCalm() const override;
    float Update(float target, float deltaTime) override;
};

}  // namespace Quantle::ProceduralEasing::Springs
